/*
 * Puts together the root's children: the app, which takes the version and the templates, then the
 * localizations and the helper objects. `edition` is the one source for the locale, the version
 * and the port, which are passed down from it. Helpers made through AddPersistent carry the
 * DontDestroyOnLoad component, while the app, the localizations and the smooth camera are added
 * here without it.
 */
#include "scenes/main/main_scene.h"

#include "game/core/app.h"
#include "game/core/dont_destroy_on_load.h"
#include "game/core/render_controller.h"
#include "game/core/scene_loader.h"
#include "game/core/video_loader.h"
#include "game/localization/localizations.h"
#include "scenes/devel/devel_menu_template.h"
#include "scenes/flags/flag_template.h"
#include "scenes/main/fade_cover.h"
#include "scenes/main/frame_rate_panel.h"
#include "scenes/menus/scene_menu_template.h"
#include "scenes/player/desk_card.h"
#include "scenes/player/player_rig.h"
#include "scenes/robot/robot_template.h"
#include "scenes/tutorial/scene_tutorial_template.h"

namespace Scenes {
namespace {

using Engine::Object;

// Marks the object before handing it back, so callers add their own components to one that already
// carries the marker.
Object& AddPersistent(Object& root, std::string name) {
    Object& object = root.AddChild(std::move(name));
    object.AddComponent<Game::DontDestroyOnLoad>();
    return object;
}

// One child per locale in the settings, in their order, all with the same version. With no
// locales, the parent has no children but still holds the initial locale.
void AddLocalizations(Object& root, const Edition& edition) {
    Object& all = root.AddChild("Localizations");
    all.AddComponent<Game::Localizations>().initialLocale = edition.locale;
    for (const LocaleSettings& settings : edition.settings.locales) {
        auto& entry = all.AddChild(settings.locale).AddComponent<Game::Localization>();
        entry.locale = settings.locale;
        entry.gallerySceneName = settings.gallerySceneName;
        entry.robotVolume = settings.robotVolume;
        entry.localizedVieoTutorials = settings.localizedVideos;
        entry.companyName = "Tavrix";
        entry.productName = "Orvanta";
        entry.version = edition.version;
    }
}

}  // namespace

void BuildMain(Object& root, const Edition& edition) {
    auto& app = root.AddChild("App").AddComponent<Game::App>();
    app.version = edition.version;
    app.playerPrefab = PlayerTemplate();
    app.flag3DPrefab = FlagTemplate();
    app.robotCharacterPrefab = RobotTemplate();
    app.robotXRInteractionPrefab = RobotInteractionTemplate();
    app.sceneMenuPrefab = SceneMenuTemplate();
    app.develMenuPrefab = DevelMenuTemplate(edition.settings.httpPort);
    app.robotSceneTutorialPrefab = RobotSceneTutorialTemplate(edition.locale);
    // The app gets the empty object first, then the rig is built on it through the app's own
    // reference, so both mean one object.
    app.mockupPlayer = AddPersistent(root, "Placeholder Rig");
    BuildPlaceholderRig(*app.mockupPlayer);

    AddLocalizations(root, edition);
    AddPersistent(root, "SceneLoader").AddComponent<Game::SceneLoader>();
    AddPersistent(root, "VideoLoader").AddComponent<Game::VideoLoader>();
    AddPersistent(root, "RenderController").AddComponent<Game::RenderController>();
    BuildSmoothCamera(root.AddChild("SmoothCamera"));
    BuildFadePanel(AddPersistent(root, "FadePanel"));
    BuildDeskCard(AddPersistent(root, "Desk Card"));
}

}  // namespace Scenes
