#include "game/core/scene_loader.h"

#include <malloc.h>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "game/core/app.h"
#include "game/core/scene_load_log.h"
#include "game/events/app_events.h"
#include "game/events/event_manager.h"
#include "game/menus/in_game_menu.h"
#include "game/player/fade_panel.h"
#include "game/player/player.h"

namespace Game {

using namespace Engine;

namespace {

void ReleasePlayer() {
    Log::Info("Releasing Player instance before new level load.");
    if (App* app = App::Instance()) app->ReleasePlayer();
    // The old rig lasts to the end of this frame.
    if (Player* player = Player::Instance()) {
        player->SwitchControllerRaysOff();
        // Its ears go with it: the old scene stands, and may speak, until the new one replaces it,
        // and none of that is heard in the dark. Waking the next rig lets the sound back in.
        AudioListener::SetVolume(0);
    }
}

void CreateDarkPlayer(bool sceneChanged) {
    Log::Info("Creating Player instance before new level load.");
    if (App* app = App::Instance()) {
        app->CreatePlayer();
        if (!sceneChanged) app->RestorePlayerPlace();
    }
    if (Player* player = Player::Instance()) {
        player->SwitchControllerRaysOff();
        player->SetCameraRenderingEnabled(false);
    }
}

/// Lets the visitor go on in the scene that a failed load has left standing.
void ResumeScene() {
    // The rays with which an open menu was worked went with the old rig.
    if (InGameMenu* menu = InGameMenu::OpenedInstance()) menu->Close(false);
    App::WakePlayer();
}

}  // namespace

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
    // Read now: a handler of the loaded scene may make the next request before the fade.
    const bool skipFadeOut = IsSet(loadSceneParameters, "skipFadeOut");
    if (!IsSet(loadSceneParameters, "skipFadeIn")) {
        // The wait is the fade's length, so without a panel there is nothing to wait for.
        if (FadePanel* fade = FadePanel::Instance()) {
            fade->FadeIn();
            co_await Seconds(FadeWait);
        }
    }

    ReleasePlayer();

    auto& catalogue = Use<Catalogue>();
    catalogue.FreeUnusedAssets();
    const SceneHandle load = catalogue.LoadScene(sceneName, SceneMode::Replace);
    while (!load.Done()) co_await NextFrame();
    LogSceneLoad(sceneName, load);
    catalogue.FreeUnusedAssets();
    // The workers' heaps keep what the old scene and the load's decoding freed; behind the fade,
    // it goes back to the system, or each place visited would leave the process larger.
    malloc_trim(0);

    CreateDarkPlayer(load.Succeeded());
    if (FadePanel* fade = FadePanel::Instance()) fade->SetFadedIn();
    co_await Seconds(DarkWait);

    runningLoad = {};
    // Whoever asked to keep the view covered meant to clear it from the new scene; after a failure
    // there is none, and the view would stay dark for good.
    bool clearView = !skipFadeOut;
    if (load.Succeeded()) {
        EventManager::Invoke(AppEvents::SceneLoaded, sceneName);
    } else {
        ResumeScene();
        clearView = true;
    }
    // A handler of the new scene may have asked for the next one already: its fade covers the
    // view for its own load, and clearing the view now would show that load happen.
    if (FadePanel* fade = FadePanel::Instance(); fade && clearView && !Loading()) fade->FadeOut();
}

}  // namespace Game
