/*
 * Builds the two looks of a flag as object trees below it: a circle with a title for hovering, and
 * a label with a dot, a line and a panel that holds a title and a text. Each helper makes one
 * part, adds its viewer component and hands that component its children, and the two public
 * functions join the parts in a `CircleFlag` or `LabelFlag`. Titles and texts start empty and many
 * rectangles start with a size of 0, so both have to be filled in before a view can be read. Only
 * the button that opens a scene gets its words and width here.
 */
#include "scenes/viewer/viewer_flag_views.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/app.h"
#include "scenes/menus/menu_looks.h"
#include "viewer/flags/circle_flag.h"
#include "viewer/flags/flag_click_area.h"
#include "viewer/flags/flag_palette.h"
#include "viewer/flags/label_flag.h"
#include "viewer/tools/cursor_button.h"

namespace Scenes {
namespace {

using namespace Engine;

// Canvas units: pixels at a scale factor of 1, read from an arm's length at a desk or from the
// back of a room on a projector whose page doubles them.
constexpr Color Ink = Colors::White;
constexpr float HoverTitleSize = 13;
constexpr float HoverTitleHeight = 26;
constexpr float HoverTitleGap = 22;  ///< From the icon's centre to the title.
constexpr float HoverRounding = 7;
constexpr float DotSize = 14;
constexpr float LineWidth = 2;
constexpr float TitleSize = 15;
constexpr float TitleHeight = 36;
constexpr float TitleInset = 10;
constexpr float PanelRounding = 10;
constexpr float TextSize = 14;
constexpr float TextInset = 15;  ///< Above and below the text: half the text part's padding.
constexpr float ButtonTextSize = 13;
constexpr float ButtonHeight = 32;
constexpr float ButtonBottom = 12;
constexpr float ButtonInset = 14;
constexpr float ButtonArrow = 14;
constexpr float ButtonRounding = 8;
constexpr float CornerIconSize = 24;

// Centred on its parent. The image has no sprite yet; a caller that wants a picture sets one.
Image& AddPicture(Object& parent, const std::string& name, Vec2 size) {
    Object& object = parent.AddChild(name);
    RectOf(object).Place(Anchor::Center, {0, 0}, size);
    return object.AddComponent<Image>();
}

// The image starts with the plain picture, and the component gets all three so that it has each at
// hand to swap in. Both the circle's icon and the label's dot are made here and differ in size.
Viewer::FlagCircleGraphics& AddIcon(Object& parent, const std::string& name, float size,
                                    const ViewerFlagPictures& pictures) {
    Image& image = AddPicture(parent, name, {size, size});
    image.SetSprite(pictures.plain);
    auto& graphics = image.GetObject().AddComponent<Viewer::FlagCircleGraphics>();
    graphics.defaultSprite = pictures.plain;
    graphics.sceneSprite = pictures.scene;
    graphics.selectedSprite = pictures.selected;
    return graphics;
}

/// A clear surface over the whole of `parent` that takes pointers.
void AddClickSurface(Object& object) {
    // The image is there for its area, not its looks: it is fully transparent, and its
    // `raycastTarget` is left as it is so that pointers can still hit it.
    auto& surface = object.AddComponent<Image>();
    surface.SetColor(Colors::Clear);
}

Label& AddTitle(Object& parent, float size, Vec2 inset) {
    Label& title = MenuLooks::AddText(parent, "Title", "", size, Ink);
    title.SetBold(true);
    // Kept on one line, so that a long title asks for more width and not for a second row that the
    // fixed height has no room for.
    title.SetWrapping(false);
    title.SetAlignment(Anchor::Left);
    RectOf(title).Stretch(inset);
    return title;
}

Viewer::CircleFlagLabel& AddHoverTitle(Object& view) {
    Object& object = view.AddChild("Hover Title");
    RectOf(object).Place(Anchor::Left, {HoverTitleGap, 0}, {0, HoverTitleHeight});
    // With the pivot on the left edge, the title grows to the right when it is widened from its
    // starting width of 0, and the gap to the icon stays the same.
    RectOf(object).SetPivot(Anchor::Left);
    // The title takes no pointers, so it cannot come between the pointer and whatever lies beneath
    // it.
    object.AddComponent<CanvasGroup>().blocksRaycasts = false;
    // Has to come before the component is fetched below, since this call is what puts the
    // `CorneredBackground` on the object.
    MenuLooks::AddCorneredBackground(object, HoverRounding);
    auto& label = object.AddComponent<Viewer::CircleFlagLabel>();
    label.corneredBackground = object.GetComponent<Game::CorneredBackground>();
    label.labelText = AddTitle(object, HoverTitleSize, {TitleInset, 0});
    return label;
}

Viewer::OpenSceneButton& AddOpenSceneButton(Object& text) {
    Object& object = text.AddChild("Open Scene");
    // The width stays 0 until the end of the function, when the label has its words, size and
    // weight and can be measured.
    RectOf(object).Place(Anchor::BottomLeft, {TitleInset, ButtonBottom}, {0, ButtonHeight});
    auto& button = object.AddComponent<Viewer::OpenSceneButton>();
    object.AddComponent<Viewer::CursorButton>();
    Object& content = object.AddChild("Content");
    RectOf(content).Stretch();
    auto& fill = content.AddComponent<Image>();
    fill.SetSprite(Sprite::Disc());
    fill.SetCornerSize(ButtonRounding);
    fill.SetColor(Viewer::FlagPalette::Scene);
    // Worded now, so that the button can be sized to the words.
    Label& label = MenuLooks::AddText(content, "Text", "", ButtonTextSize, Ink);
    label.SetText(Game::Localized("Viewer.OpenScene"));
    label.SetBold(true);
    label.SetWrapping(false);
    label.SetAlignment(Anchor::Left);
    RectOf(label).Stretch();
    // From left to right the button holds an inset of 14, the words, a gap of 7, the arrow's 14
    // and an inset of 14. The right offset is thus 35 and the additions come to 49: words 80 wide
    // make a button of 129, which leaves the label exactly 80. A change to one of these spacings
    // has to be made in the width below as well.
    RectOf(label).SetOffsets({ButtonInset, 0}, {-(ButtonInset + ButtonArrow + ButtonInset / 2), 0});
    Label& arrow = MenuLooks::AddText(content, "Arrow", "", ButtonTextSize + 3, Ink);
    arrow.SetText("→");
    arrow.SetBold(true);
    RectOf(arrow).Place(Anchor::Right, {-ButtonInset, 0}, {ButtonArrow, ButtonHeight});
    RectOf(arrow).SetPivot(Anchor::Right);
    button.content = content;
    // The button is as wide as its words and arrow.
    RectOf(object).SetWidth(label.PreferredWidth() + 2.5f * ButtonInset + ButtonArrow);
    return button;
}

// Takes the label view too, because the background made here is shared: both the text component
// and the view hold it.
Viewer::FlagLabelPanelText& AddTextPart(Object& panel, Viewer::LabelFlag& view) {
    Object& object = panel.AddChild("Text");
    // Starts with no size at the panel's bottom edge. The background is stretched over it and the
    // container spans its width, so these follow when it is given a size.
    RectOf(object).Place(Anchor::Bottom, {0, 0}, {0, 0});
    AddClickSurface(object);
    Object& background = object.AddChild("Background");
    RectOf(background).Stretch();
    MenuLooks::AddCorneredBackground(background, PanelRounding);
    auto& text = object.AddComponent<Viewer::FlagLabelPanelText>();
    text.corneredBackground = background.GetComponent<Game::CorneredBackground>();
    view.detailTextBackground = text.corneredBackground;

    Object& container = object.AddChild("Container");
    auto& containerRect = RectOf(container);
    // Anchored to both upper corners with the pivot at the top, the container is as wide as the
    // text part and hangs from its upper edge, so added height goes downwards.
    containerRect.SetAnchorMin(Anchor::TopLeft);
    containerRect.SetAnchorMax(Anchor::TopRight);
    containerRect.SetPivot(Anchor::Top);
    containerRect.SetAnchoredPosition({0, 0});
    containerRect.SetSizeDelta({0, 0});
    Label& content = MenuLooks::AddText(container, "Content", "", TextSize, Ink);
    content.SetAlignment(Anchor::TopLeft);
    // The label sets its own height from its words, which is why the height given below is 0.
    content.SetFitHeight(true);
    auto& contentRect = RectOf(content);
    contentRect.SetAnchorMin(Anchor::TopLeft);
    contentRect.SetAnchorMax(Anchor::TopRight);
    contentRect.SetPivot(Anchor::Top);
    contentRect.SetAnchoredPosition({0, -TextInset});
    // Between stretched anchors the width is a difference from the parent's: -20 makes a text of
    // 280 in a container of 300, 10 in from either side.
    contentRect.SetSizeDelta({-2 * TitleInset, 0});
    text.contentText = content;
    text.textRt = contentRect;
    text.textContainerRt = containerRect;
    text.openSceneButton = AddOpenSceneButton(object);

    // The text part names itself as the receiver of its clicks; the other click areas made here
    // leave the receiver unset.
    object.AddComponent<Viewer::FlagClickArea>().clickReceiver = object;
    object.AddComponent<Viewer::CursorButton>();
    return text;
}

/// The title's buttons, which this design never shows.
void AddHiddenButtons(Object& panel, Viewer::FlagLabelPanel& labelPanel,
                      const ViewerFlagPictures& pictures) {
    // The buttons are built and wired although they stay hidden, so that the panel's fields for
    // them refer to real objects.
    Object& share = panel.AddChild("Share Links");
    RectOf(share).Place(Anchor::Right, {-TitleInset, 0}, {CornerIconSize, CornerIconSize});
    auto& shareButton = share.AddComponent<Viewer::FlagShareLinksButton>();
    share.AddComponent<Viewer::CursorButton>();
    shareButton.icon = AddPicture(share, "Icon", {CornerIconSize, CornerIconSize}).GetObject();
    Object& position = share.AddChild("Links Position");
    // A point without size on the button's lower edge, used only for its position.
    RectOf(position).Place(Anchor::Bottom, {0, 0}, {0, 0});
    shareButton.shareLinksPositionPoint = RectOf(position);
    labelPanel.flagShareLinksButton = shareButton;

    Object& load = panel.AddChild("Load Scene");
    // Moved left by one icon's width, from -10 to -34, so that the two buttons stand side by side
    // without overlapping.
    RectOf(load).Place(Anchor::Right, {-TitleInset - CornerIconSize, 0},
                       {CornerIconSize, CornerIconSize});
    auto& loadButton = load.AddComponent<Viewer::LoadSceneButton>();
    load.AddComponent<Viewer::CursorButton>();
    Image& icon = AddPicture(load, "Icon", {CornerIconSize, CornerIconSize});
    icon.SetSprite(pictures.scene);
    loadButton.icon = icon.GetObject();
    labelPanel.loadSceneButton = loadButton;
}

Viewer::FlagLabelPanel& AddPanel(Object& view, Viewer::LabelFlag& labelView,
                                 const ViewerFlagPictures& pictures) {
    Object& object = view.AddChild("Panel");
    // The height is fixed at 36 while the width starts at 0, as the title that decides it is still
    // empty.
    RectOf(object).Place(Anchor::BottomLeft, {0, 0}, {0, TitleHeight});
    // Adds the `CorneredBackground` that the panel fetches below, so the order matters.
    MenuLooks::AddCorneredBackground(object, PanelRounding);
    auto& panel = object.AddComponent<Viewer::FlagLabelPanel>();
    panel.corneredBackground = object.GetComponent<Game::CorneredBackground>();
    panel.labelText = AddTitle(object, TitleSize, {TitleInset, 0});
    panel.flagLabelPanelText = AddTextPart(object, labelView);
    AddHiddenButtons(object, panel, pictures);
    // Covers the whole title bar with a surface of its own and is added after the title, the text
    // and the hidden buttons. It is stretched, so it follows the panel's width.
    Object& clickArea = object.AddChild("Click Area");
    RectOf(clickArea).Stretch();
    AddClickSurface(clickArea);
    clickArea.AddComponent<Viewer::FlagClickArea>();
    clickArea.AddComponent<Viewer::CursorButton>();
    panel.clickArea = clickArea;
    return panel;
}

}  // namespace

Viewer::CircleFlag& AddCircleFlagView(Object& flag, const ViewerFlagPictures& pictures) {
    Object& object = flag.AddChild("Circle View");
    // The view is a point without size at the flag's lower left corner, so the icon, centred on
    // it, lies around that corner.
    RectOf(object).Place(Anchor::BottomLeft, {0, 0}, {0, 0});
    auto& view = object.AddComponent<Viewer::CircleFlag>();
    view.circleFlagLabel = AddHoverTitle(object);
    view.flagCircleGraphics = AddIcon(object, "Icon", Viewer::CircleFlag::InactiveSize, pictures);
    // The click area and the cursor go on the icon, whose image takes the pointers; the view
    // itself has no image to hit.
    view.flagCircleGraphics->GetObject().AddComponent<Viewer::FlagClickArea>();
    view.flagCircleGraphics->GetObject().AddComponent<Viewer::CursorButton>();
    return view;
}

Viewer::LabelFlag& AddLabelFlagView(Object& flag, const ViewerFlagPictures& pictures) {
    Object& object = flag.AddChild("Label View");
    RectOf(object).Place(Anchor::BottomLeft, {0, 0}, {0, 0});
    auto& view = object.AddComponent<Viewer::LabelFlag>();
    Object& line = object.AddChild("Line");
    // Two units wide and without height at first. `FlagLine` is added to this same object and is
    // handed to both the view and the panel.
    RectOf(line).Place(Anchor::BottomLeft, {0, 0}, {LineWidth, 0});
    // The line is only drawn; pointers pass through it.
    line.AddComponent<Image>().raycastTarget = false;
    view.flagLine = line.AddComponent<Viewer::FlagLine>();
    // Only the title opens the flag, and only while it is closed.
    view.flagCircleGraphics = AddIcon(object, "Dot", DotSize, pictures);
    view.flagCircleGraphics->GetObject().GetComponent<Image>()->raycastTarget = false;
    view.flagLabelPanel = AddPanel(object, view, pictures);
    // The panel holds the same line as the view, so this can be set only once both have been made.
    view.flagLabelPanel->flagLine = view.flagLine;
    return view;
}

}  // namespace Scenes
