/*
 * Turns JSON text into flag records in document order and looks a label up by a linear search over
 * them.
 */
#include "game/flags/scene_vr_json.h"

#include "engine/assets/json.h"

namespace Game {

using Engine::Json;
using Engine::ReadField;

std::string SceneVRJson::GetFlagLabel(std::string_view id) const {
    for (const FlagVRJson& flag : flags) {
        if (flag.id == id) return flag.label;
    }
    return "[" + std::string(id) + "]";
}

std::optional<SceneVRJson> ParseSceneVRJson(std::string_view text) {
    const Json document = Engine::ParseJson(text);
    if (document.is_null()) return std::nullopt;
    SceneVRJson scene;
    // Throws when the top-level value is not an object. Below, a `flags` key that is absent or
    // null gives an empty scene, while any other value that is not an array throws.
    const auto& members = document.get_ref<const Json::object_t&>();
    const auto flags = members.find("flags");
    if (flags == members.end() || flags->second.is_null()) return scene;
    for (const Json& entry : flags->second.get_ref<const Json::array_t&>()) {
        FlagVRJson& flag = scene.flags.emplace_back();
        ReadField(entry, "id", flag.id);
        ReadField(entry, "label", flag.label);
    }
    return scene;
}

}  // namespace Game
