/*
 * Reads a scene's JSON into plain structs, from the document down through its flags and their
 * links, then its animations. Entries keep the order of their arrays, which matters to look-ups
 * that take the first match. Values of the wrong kind surface as exceptions, left to the caller.
 */
#include "viewer/scene_json.h"

#include "engine/assets/json.h"

namespace Viewer {
namespace {

using Engine::Json;
using Engine::ReadField;

/// Calls `read` on each entry of the array at `key` that is not null.
template <typename Read>
void ForEachEntry(const Json& object, const char* key, Read read) {
    // get_ref throws when the value is not of the type asked for, here an object and below an
    // array.
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(key);
    // A missing key and a null one both count as an empty list.
    if (found == members.end() || found->second.is_null()) return;
    for (const Json& entry : found->second.get_ref<const Json::array_t&>()) {
        // Skipped entries leave no gap: [null, {"id": "a"}] yields one element.
        if (!entry.is_null()) read(entry);
    }
}

FlagLink ReadLink(const Json& entry) {
    FlagLink link;
    ReadField(entry, "id", link.id);
    ReadField(entry, "url", link.url);
    return link;
}

FlagJson ReadFlag(const Json& entry) {
    FlagJson flag;
    ReadField(entry, "id", flag.id);
    ReadField(entry, "label", flag.label);
    ReadField(entry, "text", flag.text);
    ReadField(entry, "scene", flag.scene);
    ReadField(entry, "animation", flag.animation);
    ForEachEntry(entry, "links", [&](const Json& link) { flag.links.push_back(ReadLink(link)); });
    return flag;
}

AnimationJson ReadAnimation(const Json& entry) {
    AnimationJson animation;
    ReadField(entry, "id", animation.id);
    ReadField(entry, "label", animation.label);
    return animation;
}

}  // namespace

std::optional<SceneJson> ParseSceneJson(std::string_view text) {
    const Json document = Engine::ParseJson(text);
    // Only a null document gives no scene; {} gives one with empty lists.
    if (document.is_null()) return std::nullopt;
    SceneJson scene;
    ForEachEntry(document, "flags",
                 [&](const Json& flag) { scene.flags.push_back(ReadFlag(flag)); });
    ForEachEntry(document, "animations", [&](const Json& animation) {
        scene.animations.push_back(ReadAnimation(animation));
    });
    return scene;
}

}  // namespace Viewer
