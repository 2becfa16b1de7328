/*
 * Makes the parts that the menus share: canvases that pointers work, backings, texts, buttons,
 * sounds and a background of seven images. Each function adds to the object it is given, and
 * nothing is kept here between calls. Backings, labels and background pieces have raycastTarget
 * off, so that pointers reach the surface or button that should have them, while a button's own
 * image leaves it as it comes.
 */
#include "scenes/menus/menu_looks.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/interaction/audio_trigger.h"
#include "engine/interaction/pointable_canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/localization/localized_text.h"
#include "game/menus/in_game_menu.h"
#include "game/widgets/cornered_background.h"
#include "game/widgets/vr_canvas_surface.h"

namespace Scenes::MenuLooks {

using namespace Engine;

// Callers lay out in units while the scale makes them metres: 580 × 400 units become 0.58 × 0.4 m
// under an unscaled parent.
Object& AddPointableCanvas(Object& parent, const std::string& name, Vec2 size) {
    constexpr float MetresPerUnit = 0.001f;
    Object& canvas = parent.AddChild(name);
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta(size);
    Object& surface = canvas.AddChild("Surface");
    surface.AddComponent<Game::VRCanvasSurface>().canvasRt = RectOf(canvas);
    // At once too: pointers are heard before the surface's first update.
    Game::VRCanvasSurface::Cover(RectOf(canvas), surface);
    // Comes after the covering, so that the surface has its size when it is made pointable.
    MakeCanvasPointable(canvas, surface);
    return canvas;
}

void AddBacking(Object& canvas, float rounding, Color color) {
    Object& backing = canvas.AddChild("Backing");
    RectOf(backing).Stretch();
    auto& image = backing.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.SetCornerSize(rounding);
    image.SetColor(color);
    image.raycastTarget = false;
}

void AddMenuSounds(Object& root, Game::InGameMenu& menu) {
    const auto click = LoadAsset<AudioClip>("sounds/click.mp3");
    // Leaves before any object is made, so the menu's two audio fields keep their initial state.
    if (!click) return;
    auto& opening = root.AddChild("Open Sound").AddComponent<AudioTrigger>();
    opening.clip = click;
    menu.menuOpenAudio = opening;
    auto& closing = root.AddChild("Close Sound").AddComponent<AudioTrigger>();
    closing.clip = click;
    menu.menuCloseAudio = closing;
}

Label& AddText(Object& parent, const std::string& name, const std::string& key, float size,
               Color color) {
    Object& object = parent.AddChild(name);
    auto& label = object.AddComponent<Label>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.raycastTarget = false;
    // With an empty key the caller sets the text itself, as with the arrows' glyphs.
    if (!key.empty()) object.AddComponent<Game::LocalizedText>(key);
    return label;
}

Button& AddButton(Object& parent, const std::string& name, const std::string& key,
                  const ButtonLooks& looks) {
    Object& object = parent.AddChild(name);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    // A starting value that a caller may replace on the image, as the round arrows do.
    image.SetCornerSize(12);
    image.SetColor(looks.fill);
    Label& label = AddText(object, "Text", key, looks.textSize, looks.ink);
    label.SetBold(looks.bold);
    RectOf(label).Stretch({8, 0});

    auto& button = object.AddComponent<Button>();
    // `looks` is copied into the handlers, since the argument may be a temporary that is gone by
    // the first hover. The image is captured by reference and is also the subscriber.
    button.onEnter.Subscribe(&image, [&image, looks] { image.SetColor(looks.hovered); });
    button.onExit.Subscribe(&image, [&image, looks] { image.SetColor(looks.fill); });
    return button;
}

namespace {

/// Lays out one piece by its anchors and pivot only: the background's border gives the sizes.
Image& AddPiece(Object& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                Vec2 pivot) {
    Object& object = parent.AddChild(name);
    auto& rect = RectOf(object);
    // With no offset and no extra size, the anchors alone set the rectangle: equal ones give a
    // point, those of one side a line, and opposite corners the whole parent.
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    auto& image = object.AddComponent<Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace

// The pieces' pivots are those for which the border's layout puts each corner in its corner.
void AddCorneredBackground(Object& object, float border) {
    auto& background = object.AddComponent<Game::CorneredBackground>();
    background.rounderCornerSprite = Sprite::QuarterDisc();
    background.topLeft = AddPiece(object, "Top Left", Anchor::TopLeft, Anchor::TopLeft, {0, 1});
    background.topRight = AddPiece(object, "Top Right", Anchor::TopRight, Anchor::TopRight, {1, 0});
    background.bottomLeft =
        AddPiece(object, "Bottom Left", Anchor::BottomLeft, Anchor::BottomLeft, {1, 0});
    background.bottomRight =
        AddPiece(object, "Bottom Right", Anchor::BottomRight, Anchor::BottomRight, {0, 1});
    background.left = AddPiece(object, "Left", Anchor::BottomLeft, Anchor::TopLeft, {0, 0.5f});
    background.right = AddPiece(object, "Right", Anchor::BottomRight, Anchor::TopRight, {1, 0.5f});
    background.middle =
        AddPiece(object, "Middle", Anchor::BottomLeft, Anchor::TopRight, {0.5f, 0.5f});
    // The quarter disc fits the top left as it is; the right-hand corners flip it across, the
    // lower ones flip it down, and the bottom right does both.
    background.topRight->SetMirror({true, false});
    background.bottomLeft->SetMirror({false, true});
    background.bottomRight->SetMirror({true, true});
    // Only the corners take the sprite; the sides and the middle are left without one.
    for (const auto& corner :
         {background.topLeft, background.topRight, background.bottomLeft, background.bottomRight}) {
        corner->SetSprite(background.rounderCornerSprite);
    }
    // Last, because it sizes the pieces, which must all be assigned by then.
    background.SetBorder(border);
}

}  // namespace Scenes::MenuLooks
