#pragma once

#include "engine/scene/component.h"
#include "game/core/scene_request.h"

namespace Game {

/// The one way to change the content scene: it fades out, replaces the scene and the player,
/// announces the new scene and fades back in.
class SceneLoader final : public Engine::Component {
public:
    /// The fixed waits of every load: the fade to dark before it, and the dark after it.
    static constexpr float FadeWait = 0.2f;
    static constexpr float DarkWait = 0.1f;

    static SceneLoader* Instance();

    /// Returns at once; see `SceneRequest` for the form. Dropped silently while a load runs.
    void LoadScene(const std::string& request);
    bool Loading() const { return announcing || runningLoad.Running(); }

    /// Those of the last accepted request, kept for the new scene to read.
    const SceneParameters& LoadSceneParameters() const { return loadSceneParameters; }

private:
    Engine::Routine Load(std::string sceneName);

    SceneParameters loadSceneParameters;
    Engine::RoutineHandle runningLoad;
    bool announcing = false;
};

}  // namespace Game
