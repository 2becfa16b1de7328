#include "scenes/workshop/test_stand.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

/// The stand's place in the room lies this way from the stand, in degrees of yaw.
constexpr float PlaceBearing = -40;
/// The panel stands off to the left of the line from the stand to its place, clear of the hood.
constexpr Vec3 PanelOffset{-1.25f, 0, -0.45f};  ///< On the floor, in the stand's frame.
constexpr float PanelHeight = 1.3f;             ///< Of the panel's middle above the floor.
constexpr float PanelTurn = 35;                 ///< Toward the stand's place.
constexpr float MetresPerUnit = 0.001f;
constexpr Vec2 PanelSize{820, 460};
constexpr float Margin = 40, TitleSize = 50, TextSize = 34;
constexpr float PostDiameter = 0.05f, BoardDepth = 0.03f;
constexpr Color Panel = Color::FromHex(0x23303B);
constexpr Color PostColor = Color::FromHex(0x9AA3AB);

}  // namespace

Quat RunningMachineRotation() { return Yaw(PlaceBearing + 180); }

Object& AddTestStandPanel(Object& root, Vec3 stand, const std::string& titleKey,
                          const std::string& key) {
    // Seen from the stand's place, which looks along the stand's -z turned by the bearing.
    const Quat frame = Yaw(PlaceBearing + 180);
    Object& panel = root.AddChild("Test Stand Panel");
    panel.SetLocalPose({Vec3{stand.x, 0, stand.z} + frame * PanelOffset, frame * Yaw(-PanelTurn)});

    Object& post = panel.AddChild("Post");
    post.SetLocalPosition({0, PanelHeight / 2, BoardDepth + PostDiameter / 2});
    post.SetLocalScale({PostDiameter, PanelHeight / 2, PostDiameter});
    AddMesh(post, Primitives::Cylinder(), Material::Lit(PostColor, 0.35f, 1));

    // A board behind the canvas, which hides the post.
    Object& board = panel.AddChild("Board");
    board.SetLocalPosition({0, PanelHeight, BoardDepth / 2});
    board.SetLocalScale({PanelSize * MetresPerUnit, BoardDepth});
    AddMesh(board, Primitives::Box(), Material::Lit(Panel, 0.5f));

    Object& canvas = panel.AddChild("Canvas");
    canvas.SetLocalPosition({0, PanelHeight, -0.002f});
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta(PanelSize);
    Label& title = MenuLooks::AddText(canvas, "Title", titleKey, TitleSize, Colors::White);
    title.SetBold(true);
    title.SetWrapping(false);
    RectOf(title).Place(Anchor::Top, {0, -Margin}, {PanelSize.x - 2 * Margin, TitleSize * 1.3f});
    Label& text = MenuLooks::AddText(canvas, "Text", key, TextSize, Colors::White);
    text.SetAlignment(Anchor::TopLeft);
    const float textTop = Margin + TitleSize * 1.6f;
    RectOf(text).Place(Anchor::Top, {0, -textTop},
                       {PanelSize.x - 2 * Margin, PanelSize.y - textTop - Margin});
    return canvas;
}

}  // namespace Scenes
