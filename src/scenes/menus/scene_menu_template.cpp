/*
 * Builds the scene menu's panel: a header, a column of categories beside the locations viewer, an
 * exit button and the tutorial panel. InGameMenu holds the canvas as its content, while SceneMenu
 * holds the parts and receives the clicks of the tutorial, back and exit buttons; both are added
 * before the parts that they are wired to. The heading, categories, exit button and viewer share
 * one body object, so they can be hidden together, and the header buttons and the tutorial panel
 * lie beside it on the canvas.
 */
#include "scenes/menus/scene_menu_template.h"

#include "engine/assets/catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/interaction/pose_event.h"
#include "game/menus/category_button.h"
#include "game/menus/category_buttons_list.h"
#include "game/menus/in_game_menu.h"
#include "game/menus/locations_viewer.h"
#include "game/menus/scene_menu.h"
#include "game/menus/scene_menu_activator.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/cornered_background_button.h"
#include "scenes/menus/menu_looks.h"
#include "scenes/menus/scene_menu_parts.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace MenuLooks;

// In millimetres of canvas. From the 0.6 m at which the menu opens, the smallest text's capitals
// stand about 1 degree tall.
constexpr Vec2 PanelSize{580, 400};
constexpr float Padding = 14, Rounding = 24;
constexpr float HeaderHeight = 44, HeadingSize = 22;
constexpr float HeadingWidth = 340;
constexpr Vec2 HeaderButtonSize{180, 34};
// 14 + 44 + 8 = 66, which leaves a body of 400 - 66 - 14 = 320 units.
constexpr float BodyTop = Padding + HeaderHeight + 8;
constexpr float BodyHeight = PanelSize.y - BodyTop - Padding;
constexpr float ColumnWidth = 170, ColumnGap = 14;
constexpr float CategoryHeight = 36, CategoryGap = 6, CategoryTextSize = 17, CategoryBorder = 8;
constexpr Vec2 ExitSize{ColumnWidth, 44};

Object& AddArea(Object& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
    Object& area = parent.AddChild(name);
    // `topLeft` counts downward but Place counts upward, so y is negated: {14, 66} is placed at
    // {14, -66}.
    RectOf(area).Place(Anchor::TopLeft, {topLeft.x, -topLeft.y}, size);
    return area;
}

void BuildCategoryButton(Object& root) {
    RectOf(root).SetSizeDelta({ColumnWidth, CategoryHeight});
    // Must come before the GetComponent below, which fetches the component that this adds.
    AddCorneredBackground(root, CategoryBorder);
    auto& colours = root.AddComponent<Game::CorneredBackgroundButton>();
    colours.corneredBackground = root.GetComponent<Game::CorneredBackground>();
    auto& button = root.AddComponent<Game::CategoryButton>();
    button.corneredBackgroundButton = colours;

    Label& label = AddText(root, "Text", {}, CategoryTextSize);
    label.SetAlignment(Anchor::Left);
    RectOf(label).Stretch({12, 2});
    button.labelText = label;
    // The pieces let pointers through; this takes them for the button.
    auto& target = root.AddComponent<Image>();
    // Fully transparent: it is there for pointers and is not seen.
    target.SetColor(Color{0, 0, 0, 0});
    root.AddComponent<Button>().onClick.Subscribe(&button, &Game::CategoryButton::OnClick);
}

Game::CategoryButtonsList& AddCategories(Object& menu) {
    // The height is 320 - 44 - 6 = 270 units, ending just above the exit button. Six buttons take
    // 6 × 36 + 5 × 6 = 246; a seventh would bring it to 288.
    Object& column = AddArea(menu, "Categories", {Padding, BodyTop},
                             {ColumnWidth, BodyHeight - ExitSize.y - CategoryGap});
    auto& layout = column.AddComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Column;
    layout.spacing = CategoryGap;
    layout.alignment = Anchor::Top;
    auto& list = column.AddComponent<Game::CategoryButtonsList>();
    list.categoryButtonPrefab = column.AddChild("Category Button", BuildCategoryButton)
                                    .GetComponent<Game::CategoryButton>();
    return list;
}

/// The panel's title at its top left, on a `parent` that covers the panel.
void AddHeading(Object& parent, const std::string& key) {
    Label& heading = AddText(parent, "Heading", key, HeadingSize);
    heading.SetBold(true);
    heading.SetAlignment(Anchor::Left);
    heading.SetWrapping(false);
    // Ends at 18 + 340 = 358, clear of the header buttons, which start at 580 - 14 - 180 = 386.
    RectOf(heading).Place(Anchor::TopLeft, {Padding + 4, -Padding}, {HeadingWidth, HeaderHeight});
}

// Gives back two things: the label as the result and the button through `button`, whose old value
// is overwritten.
Label& AddHeaderButton(Object& canvas, const std::string& name, const std::string& key,
                       const ButtonLooks& looks, Button*& button) {
    button = &AddButton(canvas, name, key, looks);
    // Centred in the header: 14 + (44 - 34) / 2 = 19 units from the top. Both header buttons get
    // this same rectangle, so only one can usefully show at a time.
    RectOf(*button).Place(Anchor::TopRight,
                          {-Padding, -Padding - (HeaderHeight - HeaderButtonSize.y) / 2},
                          HeaderButtonSize);
    return *button->GetObject().GetComponentInChildren<Label>();
}

void BuildSceneMenu(Object& root) {
    auto& inGameMenu = root.AddComponent<Game::InGameMenu>();
    inGameMenu.isDefaultGameMenu = true;
    // One gesture serves for both opening and closing.
    inGameMenu.openHandPose = inGameMenu.closeHandPose = Game::PoseType::ThumbsUp;
    auto& menu = root.AddComponent<Game::SceneMenu>();
    root.AddComponent<Game::SceneMenuActivator>();
    MenuLooks::AddMenuSounds(root, inGameMenu);

    Object& canvas = AddPointableCanvas(root, "Content", PanelSize);
    inGameMenu.content = canvas;
    // Unlike the image from AddBacking, this one still takes pointers, and it sits on the canvas
    // itself instead of on a child.
    auto& backing = canvas.AddComponent<Image>();
    backing.SetSprite(Sprite::Disc());
    backing.SetCornerSize(Rounding);
    backing.SetColor(Panel);

    Button* open = nullptr;
    AddHeaderButton(canvas, "Tutorial Button", "Menu.Tutorial",
                    {.fill = Tile, .hovered = TileHovered, .textSize = 16, .bold = false}, open);
    open->onClick.Subscribe(&menu, &Game::SceneMenu::TutorialButtonClicked);
    menu.openTutorialButton = open->GetObject();
    Button* close = nullptr;
    menu.closeTutorialButtonText =
        AddHeaderButton(canvas, "Close Tutorial Button", "Menu.Tutorial.Back", {}, close);
    close->onClick.Subscribe(&menu, &Game::SceneMenu::ExitTutorialButtonClicked);
    menu.closeTutorialButton = close->GetObject();

    // As large as the panel and at its origin, so positions inside it are the panel's own.
    Object& body = AddArea(canvas, "Menu", {0, 0}, PanelSize);
    menu.menuUIGameObject = body;
    AddHeading(body, "Menu.Title");
    menu.categoryButtonsList = AddCategories(body);
    Button& exit = AddButton(body, "Exit", "Exit.Gallery", {.textSize = 15});
    RectOf(exit).Place(Anchor::BottomLeft, {Padding, Padding}, ExitSize);
    exit.onClick.Subscribe(&menu, &Game::SceneMenu::ExitButtonClicked);
    menu.exitControls = exit.GetObject();

    // 14 + 170 + 14 = 198, which leaves 580 - 198 - 14 = 368 units, enough for the pictures' 360.
    const float viewerLeft = Padding + ColumnWidth + ColumnGap;
    menu.locationsViewer =
        BuildLocationsViewer(AddArea(body, "Locations", {viewerLeft, BodyTop},
                                     {PanelSize.x - viewerLeft - Padding, BodyHeight}));

    menu.tutorialUI =
        BuildTutorialPanel(canvas, {Padding, BodyTop}, {PanelSize.x - 2 * Padding, BodyHeight});
    // Over the panel, which shows exactly while the tutorial plays.
    AddHeading(menu.tutorialUI->GetObject(), "Menu.Tutorial");
}

}  // namespace

// Pairs the name with the builder, which does the work when the template is used.
Template SceneMenuTemplate() { return {"SceneMenu", BuildSceneMenu}; }

}  // namespace Scenes
