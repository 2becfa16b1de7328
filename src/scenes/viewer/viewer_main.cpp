#include "scenes/viewer/viewer_main.h"

#include "game/core/app.h"
#include "game/core/dont_destroy_on_load.h"
#include "game/core/scene_loader.h"
#include "game/localization/localizations.h"
#include "viewer/host/host_bridge.h"

namespace Scenes {

using Engine::Object;

void BuildViewerMain(Object& root, const Edition& edition) {
    root.AddChild("App").AddComponent<Game::App>().version = edition.version;
    root.AddChild("Localizations").AddComponent<Game::Localizations>().initialLocale =
        edition.locale;
    Object& lasting = root.AddChild("Viewer");
    lasting.AddComponent<Game::DontDestroyOnLoad>();
    lasting.AddComponent<Game::SceneLoader>();
    lasting.AddComponent<Viewer::HostBridge>();
}

}  // namespace Scenes
