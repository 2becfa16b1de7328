#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The text at "resources/" + `path` + ".txt" or ".json" in the content folder, without a
/// byte-order mark; none if there is no such resource.
std::optional<std::string> LoadTextResource(std::string_view path);

}  // namespace Engine
