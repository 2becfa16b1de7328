/*
 * Runs the application from its start: it chooses the locale and the opening scene, makes and
 * removes the player, and prepares each scene once it has loaded. Start loads the strings and
 * subscribes to events before it asks for a scene, so that the handler is in place when the loaded
 * event comes. That event leads through EventHandler to InitLoadedScene, which places the player,
 * turns the camera on and sets the lasers. Text lookups read one string table, which is replaced
 * whenever the locale is set.
 */
#include "game/core/app.h"

#include <utility>

#include "engine/assets/text_resource.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "game/core/app_scene.h"
#include "game/core/scene_loader.h"
#include "game/events/app_events.h"
#include "game/gallery/gallery_room.h"
#include "game/interaction/laser_pointer.h"
#include "game/level/location_target.h"
#include "game/localization/localizations.h"
#include "game/player/player.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"
#include "game/tutorial/robot_gallery_room_tutorial.h"
#include "game/tutorial/robot_scene_tutorial.h"

namespace Game {

App* App::Instance() { return Engine::FindCached<App>(); }

void App::Awake() {
    Engine::KeepAcrossScenes(GetObject());
    // These values are static, so those of an earlier run in the same process would otherwise
    // carry over into this one.
    GalleryRoom::ForgetVisits();
    Robot::RobotGalleryRoomTutorial::TutorialPlayed = false;
    GalleryRoomTutorialActivator::TutorialPlayed = false;
    Robot::RobotSceneTutorial::TutorialEnabled = false;
}

void App::Start() {
    const Localizations* localizations = Localizations::Instance();
    // Without a Localizations object the locale keeps its present value, but it still goes through
    // SetLocale because that loads the string table.
    SetLocale(localizations ? localizations->InitialLocale() : locale);
    EventManager::Invoked.Subscribe(this, &App::EventHandler);

    if (develMenuPrefab) {
        Engine::Object& menu = Engine::Instantiate(develMenuPrefab);
        menu.SetName("DevelMenu");
        Engine::KeepAcrossScenes(menu);
    }

    // Used up, so that a later run in the same process opens the gallery again.
    const std::string label = InitialSceneOverride.empty()
                                  ? GetGalleryRoomSceneName()
                                  : std::exchange(InitialSceneOverride, {});
    SceneLoader* loader = SceneLoader::Instance();
    if (loader && !label.empty()) loader->LoadScene(label + ":skipFadeIn");
}

void App::SetLocale(std::string value) {
    locale = std::move(value);
    LoadLocalization();
}

namespace {

/// A locale names one folder; one that would lead elsewhere has no table.
bool NamesOneFolder(std::string_view locale) {
    // The locale becomes part of a resource path: "en" passes, while "en/x" and ".." are refused
    // and leave the string table empty.
    return locale.find('/') == std::string_view::npos &&
           locale.find("..") == std::string_view::npos;
}

}  // namespace

void App::LoadLocalization() {
    // Cleared first, so that a failed load leaves no strings of the previous locale and lookups
    // give bracketed keys instead.
    localization.clear();
    // Only the path is lowered here: "en-US" reads localization/en-us/localization, while the
    // locale itself stays as it was set.
    const std::string path = "localization/" + Engine::ToLower(locale) + "/localization";
    const auto text = NamesOneFolder(locale) ? Engine::LoadTextResource(path) : std::nullopt;
    if (text) {
        localization = ParseStringTable(*text);
    } else {
        Engine::Log::Info("App.LoadLocalization: Error loading localization from: {}.txt", path);
    }
}

std::string App::GetLocalizedText(std::string_view key) const {
    const auto found = localization.find(key);
    return found == localization.end() ? Bracketed(key) : found->second;
}

std::string App::GetGalleryRoomSceneName() const {
    // The answer follows the locale, so a change of language can also change which scene
    // InitLoadedScene takes for the gallery.
    Localizations* settings = Localizations::Instance();
    return settings ? settings->GetGalleryRoomSceneName(locale) : Localizations::DefaultGalleryRoom;
}

float App::GetRobotVolume() const {
    Localizations* settings = Localizations::Instance();
    return settings ? settings->GetRobotVolume(locale) : 1;
}

std::string App::GetVideoTutorialLocale() const {
    Localizations* settings = Localizations::Instance();
    const Localization* entry = settings ? settings->GetLocalization(locale) : nullptr;
    // A locale without an entry, or whose entry has no tutorial videos of its own, falls back to
    // "en", as does a run without settings.
    return entry && entry->LocalizedVieoTutorials() ? Engine::ToLower(locale) : "en";
}

void App::CreatePlayer() {
    // Comes before the template check, so without a template the old player still goes and none
    // replaces it. It also puts the released event ahead of the created one.
    ReleasePlayer();
    if (!playerPrefab) return;
    if (mockupPlayer) mockupPlayer->SetActive(false);
    Engine::Object& rig = Engine::Instantiate(playerPrefab);
    rig.SetName("Player");
    player = rig.GetComponent<Player>();
    EventManager::Invoke(PlayerCreatedEvent, player);
}

void App::ReleasePlayer() {
    if (!player) return;
    // Both poses must be read before the rig is destroyed: the rig's is kept for
    // RestorePlayerPlace, and the head's goes to the mockup.
    lastRigPose = player->RigReference().WorldPose();
    if (mockupPlayer) {
        mockupPlayer->SetWorldPose(player->HeadReference().WorldPose());
        mockupPlayer->SetActive(true);
    }
    Engine::Destroy(player->GetObject());
    player = nullptr;
    // Sent after the reference is cleared, so a listener that asks for CurrentPlayer gets null.
    EventManager::Invoke(PlayerReleasedEvent);
}

void App::RestorePlayerPlace() const {
    if (player) player->RigReference().SetWorldPose(lastRigPose);
}

void App::WakePlayer() {
    TurnCameraOn();
    ApplyLaserSwitch();
}

void App::TurnCameraOn() {
    if (Player* live = Player::Instance()) live->SetCameraRenderingEnabled(true);
}

void App::ApplyLaserSwitch() {
    if (const auto* scene = Engine::Find<AppScene>()) {
        for (LaserPointer* laser : Engine::FindAll<LaserPointer>()) {
            laser->SetPointerEnabled(scene->LaserPointersEnabled());
        }
    }
}

void App::EventHandler(std::string_view eventId, const EventData& data) {
    if (eventId != AppEvents::SceneLoaded) return;
    // The pointer form of any_cast gives null instead of throwing, so data of another type becomes
    // an empty scene name.
    const auto* sceneName = std::any_cast<std::string>(&data);
    InitLoadedScene(sceneName ? *sceneName : std::string());
}

void App::InitLoadedScene(const std::string& sceneName) {
    if (const auto* start = LocationTarget::GetLevelStartLocation("")) start->SetPlayerPosition();
    TurnCameraOn();
    // The gallery keeps the flag for the first level after it.
    if (sceneName != GetGalleryRoomSceneName() && Robot::RobotSceneTutorial::TutorialEnabled) {
        // Cleared before the tutorial is made, so later levels do not start it again unless the
        // flag is set anew; it is used up even when there is no template.
        Robot::RobotSceneTutorial::TutorialEnabled = false;
        if (robotSceneTutorialPrefab) Engine::Instantiate(robotSceneTutorialPrefab);
    }
    // Last, so that the scene's switch has the final word over what was made before it.
    ApplyLaserSwitch();
}

std::string Localized(std::string_view key) {
    const App* app = App::Instance();
    return app ? app->GetLocalizedText(key) : Bracketed(key);
}

}  // namespace Game
