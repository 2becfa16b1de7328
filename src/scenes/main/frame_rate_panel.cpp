#include "scenes/main/frame_rate_panel.h"

#include "engine/input/window.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/core/debug_panel.h"
#include "game/core/fps_counter.h"
#include "game/core/smooth_camera.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Ahead of the eyes and up to the left, out of the way of what the visitor looks at.
constexpr Vec3 PanelPlace{-0.45f, 0.32f, 1};
constexpr float MetresPerUnit = 0.001f;
constexpr Vec2 PanelSize{240, 72};
constexpr float Rounding = 20;
constexpr float TextSize = 40;  ///< A capital stands about 1.6 degrees tall from the eyes.
constexpr Color Backing = Color::FromBytes(18, 22, 28, 210);
constexpr Color Text = Color::FromBytes(236, 240, 244);
/// Over the scene and its labels, but under the fade.
constexpr int DrawOrder = 1000;

void BuildFrameRatePanel(Object& object) {
    object.SetLocalPosition(PanelPlace);
    auto& panel = object.AddComponent<Game::DebugPanel>();

    Object& root = object.AddChild("Canvas");
    root.SetLocalScale(MetresPerUnit);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.depthTest = false;
    canvas.sortingOrder = DrawOrder;
    RectOf(root).SetSizeDelta(PanelSize);
    panel.canvas = canvas;

    MenuLooks::AddBacking(root, Rounding, Backing);

    Object& rate = root.AddChild("Rate");
    RectOf(rate).Stretch();
    auto& label = rate.AddComponent<Label>();
    label.SetFontSize(TextSize);
    label.SetBold(true);
    label.SetWrapping(false);
    label.SetColor(Text);
    label.raycastTarget = false;
    rate.AddComponent<Game::FpsCounter>();
}

}  // namespace

void BuildSmoothCamera(Object& object) {
    object.AddComponent<Game::SmoothCamera>();
    // Off, so that it is never the main camera; the window shows it only when told to.
    auto& camera = object.AddComponent<Camera>();
    camera.SetEnabled(false);
    Use<Window>().spectator = camera;
    BuildFrameRatePanel(object.AddChild("Frame Rate Panel"));
}

}  // namespace Scenes
