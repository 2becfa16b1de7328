#pragma once

#include "engine/scene/component.h"
#include "viewer/scene_json.h"

namespace Viewer {

/// The data record of the viewer's scene: its flags' labels, texts and links, and its
/// animations' names, in the application's locale. The host bridge calls `Init` after each load.
class SceneData final : public Engine::Component {
public:
    /// The first in the loaded scenes, searched for on every call; null when there is none.
    static SceneData* Instance();

    /// Reads "scenes/" + lower-case locale + "/" + `sceneName`, less a trailing "_mobile". A
    /// missing or malformed resource logs one line and keeps the record that was there.
    void Init(const std::string& sceneName);

    /// None until an `Init` has read a record.
    const std::optional<SceneJson>& GetSceneJson() const { return sceneJson; }
    /// The first entry with exactly that id; null without a record or a match.
    const FlagJson* GetFlagJson(std::string_view flagId) const;
    const AnimationJson* GetAnimationJson(std::string_view animationId) const;

private:
    std::optional<SceneJson> sceneJson;
};

}  // namespace Viewer
