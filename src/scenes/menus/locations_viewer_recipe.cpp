/*
 * Builds a carousel in a given area: two lines of text, a clipped picture that can slide, an arrow
 * at each side, a row of dots and a jump button. The viewer component is added first, then each
 * part is stored in it as it is made, and the clicks of the three buttons are bound to its
 * methods. The parts stack down from the area's top by the constants below, but the jump button
 * hangs on the bottom edge, so the area's height decides the gap above it.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/menus/locations_viewer.h"
#include "game/menus/locations_viewer_image.h"
#include "game/menus/locations_viewer_points.h"
#include "scenes/menus/menu_looks.h"
#include "scenes/menus/scene_menu_parts.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace MenuLooks;

// Canvas units, from the top of the area.
constexpr Vec2 PictureSize{360, 203};  ///< The pictures' 16:9; the width is the slide.
constexpr float TitleSize = 15, TitleHeight = 22;
constexpr float SubtitleSize = 22, SubtitleHeight = 30;
constexpr float PictureTop = TitleHeight + SubtitleHeight + 6;
constexpr float PictureRounding = 10;
constexpr float ArrowDiameter = 40, ArrowInset = 8, ArrowSize = 30;
constexpr float DotDiameter = 10, DotGap = 9;
// With PictureTop at 22 + 30 + 6 = 58, this is 58 + 203 + 10 = 271, so the dots end at 281. In an
// area 320 units high the jump button starts at 284, which leaves 3 units between them.
constexpr float DotsTop = PictureTop + PictureSize.y + 10;
constexpr Vec2 JumpSize{180, 36};
constexpr Color ArrowFill = Color::FromBytes(12, 16, 20, 150);
constexpr Color ArrowHovered = Color::FromBytes(12, 16, 20, 220);

Label& AddLine(Object& area, const std::string& name, float top, float height, float size) {
    // No key, so no LocalizedText is attached and the text is left to whoever holds the label.
    Label& label = AddText(area, name, {}, size);
    label.SetAlignment(Anchor::Left);
    label.SetWrapping(false);
    RectOf(label).Place(Anchor::TopLeft, {0, -top}, {PictureSize.x, height});
    return label;
}

Image& AddSlot(Object& container, const std::string& name, float x) {
    Object& slot = container.AddChild(name);
    // Hung from the container's bottom left, so `x` is the slot's left edge: 0 for one, 360 for
    // the other.
    RectOf(slot).Place(Anchor::BottomLeft, {x, 0}, PictureSize);
    auto& image = slot.AddComponent<Image>();
    image.raycastTarget = false;
    image.SetPreserveAspect(true);  // A table's spot shows its model's square icon.
    return image;
}

/// Two pictures side by side in a container that slides under a rounded, clipping frame.
Game::LocationsViewerImage& AddPicture(Object& area) {
    Object& frame = area.AddChild("Picture");
    RectOf(frame).Place(Anchor::Top, {0, -PictureTop}, PictureSize);
    // The container is twice as wide as the frame, so without the clip the second picture would
    // show beside the first.
    frame.AddComponent<RectClip>();
    auto& backdrop = frame.AddComponent<Image>();
    backdrop.SetSprite(Sprite::Disc());
    backdrop.SetCornerSize(PictureRounding);
    backdrop.SetColor(Tile);
    backdrop.raycastTarget = false;

    Object& container = frame.AddChild("Container");
    RectOf(container).Place(Anchor::BottomLeft, {0, 0}, {2 * PictureSize.x, PictureSize.y});
    auto& viewerImage = frame.AddComponent<Game::LocationsViewerImage>();
    viewerImage.container = RectOf(container);
    viewerImage.leftImage = AddSlot(container, "Left", 0);
    viewerImage.rightImage = AddSlot(container, "Right", PictureSize.x);
    // Must equal the distance between the two slots, or a slide would stop with a picture off the
    // frame.
    viewerImage.width = PictureSize.x;
    return viewerImage;
}

Object& AddArrow(Object& area, const std::string& name, const char* glyph, float side) {
    // The empty key matters: a LocalizedText on this label could replace the glyph set below.
    Button& button = AddButton(area, name, {},
                               {.fill = ArrowFill, .hovered = ArrowHovered, .textSize = ArrowSize});
    Object& arrow = button.GetObject();
    // Keeps the arrow's rim 8 units inside the picture's edge: its centre is 180 - 8 - 20 = 152 to
    // either side.
    const float x = side * (PictureSize.x / 2 - ArrowInset - ArrowDiameter / 2);
    const float y = -(PictureTop + PictureSize.y / 2);
    // Place takes the top edge here, so half the diameter is added to the centre: -159.5 + 20 =
    // -139.5.
    RectOf(arrow).Place(Anchor::Top, {x, y + ArrowDiameter / 2}, Vec2{ArrowDiameter});
    // Replaces the button's usual rounding; half the diameter makes it a full circle.
    arrow.GetComponent<Image>()->SetCornerSize(ArrowDiameter / 2);
    arrow.GetComponentInChildren<Label>()->SetText(glyph);
    return arrow;
}

void BuildDot(Object& dot) {
    RectOf(dot).SetSizeDelta(Vec2{DotDiameter});
    auto& image = dot.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.raycastTarget = false;
}

Game::LocationsViewerPoints& AddDots(Object& area) {
    Object& row = area.AddChild("Points");
    RectOf(row).Place(Anchor::Top, {0, -DotsTop}, {DotDiameter, DotDiameter});
    auto& layout = row.AddComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Row;
    layout.spacing = DotGap;
    // The row starts one dot wide, and its width is then left to the layout.
    layout.fitWidth = true;

    auto& points = row.AddComponent<Game::LocationsViewerPoints>();
    points.pointPrefab = row.AddChild("Point", BuildDot).GetComponent<Image>();
    return points;
}

}  // namespace

Game::LocationsViewer& BuildLocationsViewer(Object& area) {
    auto& viewer = area.AddComponent<Game::LocationsViewer>();
    viewer.titleText = AddLine(area, "Title", 0, TitleHeight, TitleSize);
    viewer.titleText->SetColor(Accent);
    viewer.subtitleText = AddLine(area, "Subtitle", TitleHeight, SubtitleHeight, SubtitleSize);
    viewer.subtitleText->SetBold(true);
    viewer.locationsViewerImage = AddPicture(area);

    Object& prev = AddArrow(area, "Previous", "‹", -1);
    prev.GetComponent<Button>()->onClick.Subscribe(&viewer,
                                                   &Game::LocationsViewer::PrevButtonClicked);
    viewer.prevButton = prev;
    Object& next = AddArrow(area, "Next", "›", 1);
    next.GetComponent<Button>()->onClick.Subscribe(&viewer,
                                                   &Game::LocationsViewer::NextButtonClicked);
    viewer.nextButton = next;
    viewer.locationsViewerPoints = AddDots(area);

    Button& jump = AddButton(area, "Jump", "Menu.Jump", {});
    RectOf(jump).Place(Anchor::Bottom, {0, 0}, JumpSize);
    jump.onClick.Subscribe(&viewer, &Game::LocationsViewer::JumpButtonClicked);
    viewer.jumpButton = jump.GetObject();
    return viewer;
}

}  // namespace Scenes
