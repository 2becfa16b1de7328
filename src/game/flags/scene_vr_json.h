#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// One flag of a scene's data record, as the headset reads it.
struct FlagVRJson {
    std::string id;
    std::string label;
};

/// A scene's data record, as the headset reads it: its flags' ids and labels.
struct SceneVRJson {
    /// A document without the key reads as an empty list.
    std::vector<FlagVRJson> flags;

    /// The first stored label for `id`, which may be empty; "[" + id + "]" when none matches.
    std::string GetFlagLabel(std::string_view id) const;
};

/// Maps a JSON document onto the record; none for a document that is `null`. Throws
/// `std::exception` on malformed text, values of the wrong type and nesting too deep to read.
std::optional<SceneVRJson> ParseSceneVRJson(std::string_view text);

}  // namespace Game
