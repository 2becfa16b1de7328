#include "game/core/scene_loader.h"

#include "engine/assets/catalogue.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "game/core/scene_load_log.h"
#include "game/events/app_events.h"
#include "game/events/event_manager.h"

namespace Game {

using namespace Engine;

SceneLoader* SceneLoader::Instance() { return FindCached<SceneLoader>(); }

void SceneLoader::LoadScene(const std::string& request) {
    if (Loading()) return;
    // A handler's own request must not start a second load before this one has its handle.
    announcing = true;
    EventManager::Invoke(AppEvents::WillLoadScene, request);

    SceneRequest parsed = SceneRequest::Parse(request);
    loadSceneParameters = std::move(parsed.parameters);
    runningLoad = StartRoutine(Load(std::move(parsed.label)));
    announcing = false;
}

Routine SceneLoader::Load(std::string sceneName) {
    if (!IsSet(loadSceneParameters, "skipFadeIn")) co_await Seconds(FadeWait);

    Log::Info("Releasing Player instance before new level load.");

    auto& catalogue = Use<Catalogue>();
    catalogue.FreeUnusedAssets();
    const SceneHandle load = catalogue.LoadScene(sceneName, SceneMode::Replace);
    while (!load.Done()) co_await NextFrame();
    LogSceneLoad(sceneName, load);
    catalogue.FreeUnusedAssets();

    Log::Info("Creating Player instance before new level load.");
    co_await Seconds(DarkWait);

    runningLoad = {};
    if (load.Succeeded()) EventManager::Invoke(AppEvents::SceneLoaded, sceneName);
}

}  // namespace Game
