#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Viewer {

/// A link of a flag for the host page, passed on unchanged.
struct FlagLink {
    std::string id;
    std::string url;
};

/// One flag of a scene's data record, as the viewer reads it.
struct FlagJson {
    std::string id;
    std::string label;
    std::string text;
    std::string scene;      ///< The scene that the flag leads to; empty for none.
    std::string animation;  ///< An animation's id; empty for none.
    std::vector<FlagLink> links;
};

struct AnimationJson {
    std::string id;
    std::string label;
};

/// A scene's data record, as the viewer reads it. A document without a key reads as an empty
/// list, and a `null` entry of a list is left out.
struct SceneJson {
    std::vector<FlagJson> flags;
    std::vector<AnimationJson> animations;
};

/// Maps a JSON document onto the record; none for a document that is `null`. Throws
/// `std::exception` on malformed text, values of the wrong type and nesting too deep to read.
std::optional<SceneJson> ParseSceneJson(std::string_view text);

}  // namespace Viewer
