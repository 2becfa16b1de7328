#pragma once

#include <string_view>

namespace Game::AppEvents {

/// Carries the whole request, parameters included.
inline constexpr std::string_view WillLoadScene = "WillLoadScene";
/// Carries the scene's label.
inline constexpr std::string_view SceneLoaded = "SceneLoaded";

}  // namespace Game::AppEvents
