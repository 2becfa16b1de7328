/*
 * Loads, reveals and hides a model's scene, with loading and showing kept independent of each
 * other. Requests pass through `waitingSceneName` to a single routine, which unloads the old
 * scene, loads the new one and repeats while another name waits. `modelSceneOpened` records
 * whether the scene should be seen, so a reveal may come before or after the load ends. Closing
 * has a delayed second half, which opening and resetting must cancel.
 */
#include "game/assembly/game_environment.h"

#include "engine/assets/catalogue.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/timeline/director.h"
#include "game/assembly/model_scene.h"
#include "game/core/scene_loader.h"

namespace Game {

using namespace Engine;

namespace {

/// While the application changes scene, a scene asked for now would come after the room has gone
/// and stay on in the next one, with nothing left to hide or unload it.
bool RoomChanging() {
    const SceneLoader* loader = SceneLoader::Instance();
    return loader && loader->Loading();
}

}  // namespace

void GameEnvironment::LoadAdditiveModelScene(const std::string& sceneName) { Request(sceneName); }

// An empty name still counts as a request: it takes its turn and replaces a name that waits.
void GameEnvironment::UnloadModelScene() { Request({}); }

void GameEnvironment::Request(std::string sceneName) {
    waitingSceneName = std::move(sceneName);
    // A routine already under way finds the new name when its loop comes round, so a second one
    // must not be started.
    if (!Busy()) sceneLoadingCoroutine = StartRoutine(LoadModelSceneAsync());
}

bool GameEnvironment::Busy() const {
    return sceneLoadingCoroutine.Running() || sceneUnloadingCoroutine.Running();
}

Routine GameEnvironment::LoadModelSceneAsync() {
    while (waitingSceneName) {
        // Taking the name empties the slot before the first wait. If B and then C are requested
        // while A loads, C overwrites B, and the loop unloads A and loads C.
        const std::string sceneName = *std::exchange(waitingSceneName, std::nullopt);
        if (modelSceneLoaded) {
            sceneUnloadingCoroutine = StartRoutine(UnloadModelSceneAsync());
            while (sceneUnloadingCoroutine.Running()) co_await NextFrame();
        }
        // Tested after the unloading, so the old scene goes even when nothing follows it.
        // `continue` then looks for a request that came in the meantime.
        if (sceneName.empty() || RoomChanging()) continue;
        const SceneHandle loading =
            Use<Catalogue>().LoadScene(sceneName, SceneMode::Additive, ScenePriority);
        while (!loading.Done()) co_await NextFrame();
        if (loading.Succeeded()) {
            TakeLoadedScene(sceneName, loading);
        } else {
            Log::Error("Model Scene [{}] loading failed", sceneName);
        }
    }
}

void GameEnvironment::TakeLoadedScene(const std::string& sceneName, const SceneHandle& loading) {
    Log::Info("Model Scene [{}] loaded", sceneName);
    loadedModelSceneInstance = loading;
    // Set even if the scene turns out to hold no marker, because it still has to be unloaded
    // later. A failed load never gets here and leaves nothing to unload.
    modelSceneLoaded = true;
    // Only this scene's marker, so that no other scene is ever revealed in its place.
    const Scene* scene = loading.Result();
    loadedModelScene = scene ? scene->Root().GetComponentInChildren<ModelScene>() : nullptr;
    if (!loadedModelScene) {
        Log::Error("Model Scene [{}] does not contain ModelScene script.", sceneName);
    } else if (modelSceneOpened) {
        // The model was assembled before its scene came.
        loadedModelScene->Activate();
    } else {
        loadedModelScene->Deactivate();
    }
}

Routine GameEnvironment::UnloadModelSceneAsync() {
    // Dropped before the unloading starts, so that opening or closing meanwhile does not touch a
    // scene on its way out.
    loadedModelScene = nullptr;
    if (!modelSceneLoaded) co_return;
    const LoadHandle unloading = Use<Catalogue>().UnloadScene(loadedModelSceneInstance.Result());
    // Released only after its result has been handed to `UnloadScene` above.
    loadedModelSceneInstance.Release();
    while (!unloading.Done()) co_await NextFrame();
    modelSceneLoaded = false;
}

void GameEnvironment::OpenModelScene() {
    modelSceneOpened = true;
    // A closing still under way must not hide what opens now.
    CancelCall(&GameEnvironment::FinishCloseModelScene);
    if (Director* show = showModelScenePlayableDirector.Get()) {
        show->SetTime(0);
        show->Play();
    }
    for (const Ref<Object>& hidden : hideOnModelSceneShow) {
        if (hidden) hidden->SetActive(false);
    }
    // Null while the scene is still loading; `modelSceneOpened` then makes `TakeLoadedScene` show
    // it on arrival.
    if (loadedModelScene) loadedModelScene->Activate();
}

void GameEnvironment::CloseModelScene() {
    modelSceneOpened = false;
    Director* hide = hideModelScenePlayableDirector.Get();
    if (hide) {
        hide->SetTime(0);
        hide->Play();
    }
    // With a closing timeline of 1.5 seconds the scene is hidden 1.5 seconds from now; without a
    // timeline the delay is 0.
    CallLater(&GameEnvironment::FinishCloseModelScene,
              hide ? static_cast<float>(hide->Duration()) : 0.0f);
}

void GameEnvironment::FinishCloseModelScene() {
    for (const Ref<Object>& hidden : hideOnModelSceneShow) {
        if (hidden) hidden->SetActive(true);
    }
    if (loadedModelScene) loadedModelScene->Deactivate();
}

void GameEnvironment::ResetModelScene() {
    modelSceneOpened = false;
    // The closing is finished directly below, so a booked one must not run again later, when the
    // next scene may be open.
    CancelCall(&GameEnvironment::FinishCloseModelScene);
    Director* show = showModelScenePlayableDirector.Get();
    Director* hide = hideModelScenePlayableDirector.Get();
    if (show) show->Stop();
    if (hide) hide->Stop();
    if (show) show->SetTime(0);
    if (hide) hide->Evaluate();
    FinishCloseModelScene();
}

}  // namespace Game
