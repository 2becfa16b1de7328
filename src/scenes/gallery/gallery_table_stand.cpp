#include "scenes/gallery/gallery_table_stand.h"

#include "engine/interaction/pointable_canvas.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "game/gallery/adaptable_table_height.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/table_menu_button.h"
#include "game/gallery/table_menu_button_timer.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "game/localization/localized_text.h"
#include "game/widgets/vr_canvas_surface.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Scenes {
namespace {

using namespace Engine;

// The top's height above the floor follows the visitor's eyes, between these.
constexpr float LowestTop = 0.72f, HighestTop = 0.98f;
constexpr float ShortEyes = 1.1f, TallEyes = 1.85f;

// The fascia with the title and the menu hangs from the top's front edge. Metres:
constexpr float FrontEdge = -0.4f;  ///< From the top's middle.
constexpr float EdgeDrop = 0.01f;   ///< Below the top surface.
/// Degrees below the horizon at which the fascia's face meets a visitor's gaze.
constexpr float FasciaPitch = 50;
// And in millimetres of canvas:
constexpr float MetresPerUnit = 0.001f;
constexpr Vec2 FasciaSize{1150, 210};
constexpr float FasciaPadding = 14;
constexpr float ButtonSize = 110, ButtonGap = 12;
constexpr float TitleSize = 46;  ///< From 1.2 m, about 2 degrees tall.
constexpr float TitleHeight = 62;
constexpr float IconInset = 8, BarHeight = 8;
constexpr Color Panel = Color::FromBytes(24, 32, 40, 240);
constexpr Color Tile = Color::FromBytes(255, 255, 255, 28);
constexpr Color Bar = Color::FromHex(0xF5A623);

// The stand behind the table that holds its title up, in metres, and the title in canvas units.
constexpr float StandBehind = 0.75f;  ///< From the table's middle.
constexpr float PostHeight = 2.6f, PostDiameter = 0.04f, PostSpread = 0.62f;
constexpr Vec2 BoardSize{1.3f, 0.46f};
constexpr float BoardDepth = 0.03f;
constexpr float BoardMargin = 40;
constexpr float StandTitleSize = 150;  ///< From 10 m, about 0.9 degrees tall.
constexpr Color PostColor = Color::FromHex(0x9AA3AB);
constexpr Color BoardColor = Color::FromHex(0x2B3440);

Image& AddImage(Object& parent, const std::string& name, SpritePtr sprite, Color color) {
    auto& image = parent.AddChild(name).AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

/// One button: a tile with the model's icon, a bar that fills while the laser dwells on it, and
/// a box for the laser.
void BuildButton(Object& root) {
    RectOf(root).SetSizeDelta({ButtonSize, ButtonSize});
    auto& button = root.AddComponent<Game::TableMenuButton>();
    Image& tile = root.AddComponent<Image>();
    tile.SetSprite(Sprite::Disc());
    tile.SetCornerSize(ButtonSize / 5);
    tile.SetColor(Tile);

    Image& icon = AddImage(root, "Icon", nullptr, Game::TableMenuButton::InactiveColor);
    icon.SetPreserveAspect(true);
    RectOf(icon).Stretch(Vec2{IconInset});
    button.iconImage = icon;

    Object& timer = root.AddChild("Timer");
    RectOf(timer).Stretch();
    auto& dwell = timer.AddComponent<Game::TableMenuButtonTimer>();
    Image& bar = AddImage(timer, "Bar", Sprite::Disc(), Bar);
    bar.SetCornerSize(BarHeight / 2);
    RectOf(bar).Place(Anchor::Bottom, {0, IconInset / 2}, {ButtonSize - 2 * IconInset, BarHeight});
    dwell.progressBar = bar;
    button.tableMenuButtonTimer = dwell;

    Object& target = root.AddChild("Laser Target");
    target.SetLayer(Layer::Named("Laser"));
    target.SetLocalScale({ButtonSize, ButtonSize, ButtonSize / 4});
    target.AddComponent<BoxCollider>();
    target.AddComponent<Game::LaserPointerInteractable>();

    auto& events = root.AddComponent<Button>();
    events.onDown.Subscribe(&button, &Game::TableMenuButton::OnPointerDown);
    events.onUp.Subscribe(&button, &Game::TableMenuButton::OnPointerUp);
    events.onClick.Subscribe(&button, &Game::TableMenuButton::OnClick);
}

Label& AddTitle(Object& fascia, const std::string& key) {
    Object& text = fascia.AddChild("Title");
    RectOf(text).Place(Anchor::Top, {0, -FasciaPadding}, {FasciaSize.x, TitleHeight});
    auto& label = text.AddComponent<Label>();
    label.SetFontSize(TitleSize);
    label.SetBold(true);
    label.SetColor(Colors::White);
    label.SetAlignment(Anchor::Center);
    label.SetWrapping(false);
    label.raycastTarget = false;
    text.AddComponent<Game::LocalizedText>(key);
    return label;
}

/// A sloped panel that hangs from the top's front edge toward the visitor, with the table's
/// title and a row of buttons, one for each model.
Game::TableMenu& AddFascia(Object& top, const GalleryTablePlan& plan,
                           const std::vector<SpritePtr>& icons, Game::GalleryTable& table) {
    Object& fascia = top.AddChild("Menu");
    fascia.SetLocalPose({{0, -EdgeDrop, FrontEdge}, Euler(FasciaPitch, 0, 0)});
    fascia.SetLocalScale(MetresPerUnit);
    fascia.AddComponent<Canvas>();
    RectOf(fascia).SetPivot(Anchor::Top);
    RectOf(fascia).SetSizeDelta(FasciaSize);
    Image& panel = fascia.AddComponent<Image>();
    panel.SetSprite(Sprite::Disc());
    panel.SetCornerSize(FasciaPadding * 2);
    panel.SetColor(Panel);
    panel.raycastTarget = false;
    Object& surface = fascia.AddChild("Surface");
    surface.AddComponent<Game::VRCanvasSurface>().canvasRt = RectOf(fascia);
    Game::VRCanvasSurface::Cover(RectOf(fascia), surface);
    MakeCanvasPointable(fascia, surface);
    AddTitle(fascia, plan.titleKey);

    Object& row = fascia.AddChild("Buttons");
    auto& rowRect = RectOf(row);
    rowRect.Place(Anchor::Bottom, {0, FasciaPadding}, {ButtonSize, ButtonSize});
    auto& layout = row.AddComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Row;
    layout.spacing = ButtonGap;
    layout.fitWidth = true;

    auto& menu = fascia.AddComponent<Game::TableMenu>();
    menu.tableMenuId = plan.id;
    menu.defaultModelName = TableSceneLabel(plan.defaultExhibit);
    menu.galleryTable = table;
    // No canvas follows the row's width: the fascia keeps its own, which its title needs.
    menu.buttonsContainerRt = rowRect;
    menu.tableMenuButtonPrefab =
        row.AddChild("Button", BuildButton).GetComponent<Game::TableMenuButton>();
    for (std::size_t i = 0; i < plan.exhibits.size(); ++i) {
        menu.configs.push_back(
            {TableSceneLabel(plan.exhibits[i]), i < icons.size() ? icons[i] : nullptr});
    }
    return menu;
}

/// Two posts behind the table that hold its title high, where it can be read across the room.
void AddTitleStand(Object& table, const std::string& key) {
    Object& stand = table.AddChild("Title Stand");
    stand.SetLocalPosition({0, 0, StandBehind});
    for (const float side : {-1.0f, 1.0f}) {
        Object& post = stand.AddChild("Post");
        post.SetLocalPosition({side * PostSpread, PostHeight / 2, 0});
        post.SetLocalScale({PostDiameter, PostHeight / 2, PostDiameter});
        AddMesh(post, Primitives::Cylinder(), Material::Lit(PostColor, 0.35f, 1));
    }
    Object& board = stand.AddChild("Board");
    board.SetLocalPosition({0, PostHeight - BoardSize.y / 2, -PostDiameter});
    board.SetLocalScale({BoardSize, BoardDepth});
    AddMesh(board, Primitives::Box(), Material::Lit(BoardColor, 0.5f));

    Object& canvas = stand.AddChild("Title");
    canvas.SetLocalPosition(
        {0, PostHeight - BoardSize.y / 2, -PostDiameter - BoardDepth / 2 - 0.002f});
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta(BoardSize / MetresPerUnit);
    Object& text = canvas.AddChild("Text");
    RectOf(text).Stretch(Vec2{BoardMargin});
    auto& label = text.AddComponent<Label>();
    label.SetFontSize(StandTitleSize);
    label.SetBold(true);
    label.SetColor(Colors::White);
    label.SetAlignment(Anchor::Center);
    label.raycastTarget = false;
    text.AddComponent<Game::LocalizedText>(key);
}

}  // namespace

Game::TableMenu& BuildGalleryTable(Object& table, const GalleryTablePlan& plan,
                                   const TableLooks& looks, const std::vector<SpritePtr>& icons) {
    looks.base->Place(table.AddChild("Base"));
    Object& top = table.AddChild("Top");
    top.SetLocalPosition({0, LowestTop, 0});
    looks.top->Place(top.AddChild("Look"));
    auto& height = top.AddComponent<Game::AdaptableTableHeight>();
    height.yMin = LowestTop;
    height.yMax = HighestTop;
    height.playerHeightMin = ShortEyes;
    height.playerHeightMax = TallEyes;

    auto& galleryTable = top.AddChild("Model").AddComponent<Game::GalleryTable>();
    AddTitleStand(table, plan.titleKey);
    return AddFascia(top, plan, icons, galleryTable);
}

}  // namespace Scenes
