#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/scene/component.h"

namespace Engine {
class Director;
class Object;
}  // namespace Engine

namespace Game {

class ModelScene;

/// Loads the model's own scene beside the room while a game runs, keeps it hidden, and reveals it
/// once the model is assembled. One model scene is loaded at a time: each load first unloads the
/// last one, even when it is the same scene.
///
/// One load or unload runs at a time. A request that comes meanwhile waits and is carried out when
/// the running one ends; a later one replaces it, so the loaded scene ends as the last request
/// asked.
class GameEnvironment final : public Engine::Component {
public:
    Engine::Ref<Engine::Director> showModelScenePlayableDirector;  ///< Plays the reveal.
    Engine::Ref<Engine::Director> hideModelScenePlayableDirector;  ///< Plays the closing.
    /// Switched off while the model scene shows.
    std::vector<Engine::Ref<Engine::Object>> hideOnModelSceneShow;

    /// Loads the scene of that label additively, in place of the loaded one. A scene that fails to
    /// load, or holds no `ModelScene`, logs an error; the game goes on without it. While the
    /// application changes scene nothing is loaded, since it would outlast the room.
    void LoadAdditiveModelScene(const std::string& sceneName);
    /// Unloads the loaded model scene, for a game that has none.
    void UnloadModelScene();

    /// Closes the model scene at once, with both timelines at their start.
    void ResetModelScene();
    /// Plays the reveal and shows the model scene in place of the objects it hides.
    void OpenModelScene();
    /// Plays the closing, and hides the model scene when that has played.
    void CloseModelScene();
    void FinishCloseModelScene();

    bool ModelSceneOpened() const { return modelSceneOpened; }
    /// The marker of the loaded scene, or null.
    ModelScene* LoadedModelScene() const { return loadedModelScene.Get(); }

private:
    static constexpr int ScenePriority = 100;

    void Request(std::string sceneName);
    bool Busy() const;
    /// Carries out requests until none is waiting. An empty name asks for no scene.
    Engine::Routine LoadModelSceneAsync();
    Engine::Routine UnloadModelSceneAsync();
    void TakeLoadedScene(const std::string& sceneName, const Engine::SceneHandle& loading);

    Engine::RoutineHandle sceneLoadingCoroutine;
    Engine::RoutineHandle sceneUnloadingCoroutine;
    bool modelSceneLoaded = false;
    Engine::SceneHandle loadedModelSceneInstance;
    Engine::Ref<ModelScene> loadedModelScene;
    bool modelSceneOpened = false;
    std::optional<std::string> waitingSceneName;
};

}  // namespace Game
