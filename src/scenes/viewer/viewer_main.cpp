/*
 * Builds the viewer's start scene. App and Localizations each take one value from the edition,
 * while the remaining services share one lasting object, to which the collider view is added last.
 */
#include "scenes/viewer/viewer_main.h"

#include "engine/assets/catalogue.h"
#include "game/core/app.h"
#include "game/core/dont_destroy_on_load.h"
#include "game/core/scene_loader.h"
#include "game/localization/localizations.h"
#include "scenes/viewer/viewer_scene.h"
#include "viewer/host/host_bridge.h"
#include "viewer/tools/collider_visualizer_manager.h"
#include "viewer/tools/cursor_manager.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr const char* PointerCursorAddress = "pictures/viewer/cursor_pointer.png";

/// In the viewer's scenes one collision both hides the flags and stops the camera, so both views
/// show it, each in a colour of its own.
void AddColliderVisualizer(Object& lasting) {
    // Both masks use the constant that BuildViewerScene gives the collision object as its layer. A
    // mask of another layer would leave the exhibit's collision out of that view.
    auto& visualizer = lasting.AddComponent<Viewer::ColliderVisualizerManager>();
    visualizer.flagCollidersLayerMask = LayerMask::Of({ColliderModelLayer});
    visualizer.flagCollidersMaterial = Material::Lit(Color::FromHex(0xf29a38));
    visualizer.cameraCollidersLayerMask = LayerMask::Of({ColliderModelLayer});
    visualizer.cameraCollidersMaterial = Material::Lit(Color::FromHex(0x5fa8e8));
}

}  // namespace

void BuildViewerMain(Object& root, const Edition& edition) {
    root.AddChild("App").AddComponent<Game::App>().version = edition.version;
    root.AddChild("Localizations").AddComponent<Game::Localizations>().initialLocale =
        edition.locale;
    Object& lasting = root.AddChild("Viewer");
    // Marks the whole object to outlive scene changes, so a component added to it must not hold on
    // to objects of a single exhibit scene.
    lasting.AddComponent<Game::DontDestroyOnLoad>();
    lasting.AddComponent<Game::SceneLoader>();
    lasting.AddComponent<Viewer::HostBridge>();
    lasting.AddComponent<Viewer::CursorManager>().pointerCursor =
        LoadAsset<Texture>(PointerCursorAddress);
    AddColliderVisualizer(lasting);
}

}  // namespace Scenes
