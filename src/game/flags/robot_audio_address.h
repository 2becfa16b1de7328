#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// Where the catalogue keeps a flag's spoken clip: "Assets/Game/Audio/" + locale, its case kept,
/// + "/" + group + "/" + name + ".mp3", for an id "group.name". Empty pieces between dots do not
/// count; an id that does not come to exactly two pieces has no address.
std::optional<std::string> RobotAudioAddress(std::string_view locale,
                                             std::string_view robotAudioId);

}  // namespace Game
