/*
 * Builds the subtitle overlay from the outside in: canvas, backing panel, text, and then the
 * manager that is handed the canvas and the text. Sizes run the other way, since the text takes
 * its height from its wrapped lines and the panel fits itself round the text.
 */
#include "scenes/viewer/viewer_subtitles.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Over the scene and its flags, under the fade.
constexpr int DrawOrder = 1000;
/// Canvas units from the bottom of the screen to the panel.
constexpr float Lift = 36;
constexpr Vec2 Padding{24, 14};
constexpr float Rounding = 16;
constexpr Color Backing = Color::FromBytes(12, 16, 22, 200);
constexpr Color Ink = Color::FromBytes(246, 248, 250);

}  // namespace

void AddViewerSubtitles(Object& root) {
    Object& object = root.AddChild("Subtitles");
    Object& canvasObject = object.AddChild("Subtitle Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>(Canvas::Space::Screen);
    canvas.sortingOrder = DrawOrder;

    Object& panel = canvasObject.AddChild("Panel");
    // The size starts at zero because the layout group below fits both width and height.
    RectOf(panel).Place(Anchor::Bottom, {0, Lift}, {0, 0});
    auto& backing = panel.AddComponent<Image>();
    backing.SetSprite(Sprite::Disc());
    backing.SetCornerSize(Rounding);
    backing.SetColor(Backing);
    // This canvas draws over the flags, so the panel and its text stay out of hit tests; otherwise
    // they would take clicks meant for what lies beneath.
    backing.raycastTarget = false;
    auto& layout = panel.AddComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Column;
    layout.padding = Padding;
    layout.fitWidth = layout.fitHeight = true;

    auto& text = panel.AddChild("Subtitle Text").AddComponent<Label>();
    text.SetWrapping(true);
    text.SetFitHeight(true);
    text.SetColor(Ink);
    text.raycastTarget = false;

    auto& manager = object.AddComponent<Viewer::SubtitlesManager>();
    manager.canvas = canvas;
    manager.subtitleText = text;
}

}  // namespace Scenes
