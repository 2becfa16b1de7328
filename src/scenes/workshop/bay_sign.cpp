/*
 * Builds a bay's sign as separate posts, board and button under the root, all set out from one
 * pose on the floor behind the table. The button carries the text face, the progress bar and the
 * box that the laser hits, and it gets references to the board and the bar. In the sign's space
 * the visitor stands on the negative z side, so whatever must lie in front has a smaller z.
 */
#include "scenes/workshop/bay_sign.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/assembly/game_model_button.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

// In metres: the board stands behind the main table's middle, its own middle this high.
constexpr float SignBehind = 0.62f, SignHeight = 2.0f;
constexpr Vec2 BoardSize{2.2f, 0.6f};
constexpr float BoardDepth = 0.04f, PostDiameter = 0.05f, PostSpread = 0.95f;
// And in millimetres of canvas:
constexpr float MetresPerUnit = 0.001f;
constexpr float TitleSize = 140;  ///< From the door, 10 m away, about 0.8 degrees tall.
constexpr float HintSize = 56;    ///< From the bay's place, 1.6 m away, about 2 degrees.
constexpr float Margin = 40, BarHeight = 18;
constexpr Color BoardColor = Color::FromHex(0x23303B);
constexpr Color PostColor = Color::FromHex(0x9AA3AB);
constexpr Color HintColor = Color::FromHex(0xF5C542);
constexpr Color Track = Color::FromBytes(255, 255, 255, 40);
constexpr Color Bar = Color::FromHex(0xF5A623);

Label& AddCentredText(Object& canvas, const std::string& name, const std::string& key, float size) {
    Label& label = MenuLooks::AddText(canvas, name, key, size, Colors::White);
    label.SetAlignment(Anchor::Center);
    return label;
}

Image& AddImage(Object& parent, const std::string& name, Color color) {
    auto& image = parent.AddChild(name).AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.SetCornerSize(BarHeight / 2);
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

void AddPosts(Object& root, const Pose& sign) {
    Object& posts = root.AddChild("Posts");
    posts.SetLocalPose({sign.position, sign.rotation});
    // The posts end at 2.0 - 0.3 + 0.05 = 1.75 m, so their tops reach 5 cm past the board's lower
    // edge at 1.7 m and no gap shows.
    const float height = SignHeight - BoardSize.y / 2 + 0.05f;
    for (const float side : {-1.0f, 1.0f}) {
        Object& post = posts.AddChild("Post");
        // The z offset of 4 cm puts the post's axis behind the board's back, which is at 2 cm.
        post.SetLocalPosition({side * PostSpread, height / 2, BoardDepth});
        post.SetLocalScale({PostDiameter, height / 2, PostDiameter});
        AddMesh(post, Primitives::Cylinder(), Material::Lit(PostColor, 0.35f, 1));
    }
}

/// The canvas on the board's face, with the name, the hint and the dwell's bar.
void AddFace(Object& button, Game::GameModelButton& dwell, const MachinePlan& plan) {
    Object& canvas = button.AddChild("Face");
    // The face floats 3 mm before the board's front; in the same plane the two would flicker
    // through each other.
    canvas.SetLocalPosition({0, 0, -BoardDepth / 2 - 0.003f});
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    // The board's 2.2 by 0.6 m become 2200 by 600 units. Up from the foot, the track takes 40 to
    // 58, the hint 76 to about 149 and the title 385 to 560, so a change of text size or margin
    // has to keep these bands apart.
    const Vec2 size = BoardSize / MetresPerUnit;
    RectOf(canvas).SetSizeDelta(size);
    Label& title = AddCentredText(canvas, "Title", plan.TitleKey(), TitleSize);
    title.SetBold(true);
    RectOf(title).Place(Anchor::Top, {0, -Margin}, {size.x - 2 * Margin, TitleSize * 1.25f});
    Label& hint = AddCentredText(canvas, "Hint", "Workshop.Assemble", HintSize);
    hint.SetColor(HintColor);
    hint.SetWrapping(false);
    RectOf(hint).Place(Anchor::Bottom, {0, Margin + 2 * BarHeight},
                       {size.x - 2 * Margin, HintSize * 1.3f});

    Image& track = AddImage(canvas, "Track", Track);
    RectOf(track).Place(Anchor::Bottom, {0, Margin}, {size.x - 2 * Margin, BarHeight});
    Image& bar = AddImage(track.GetObject(), "Bar", Bar);
    RectTransform& fill = RectOf(bar);
    // Anchors and pivot all sit in the track's lower left corner and the width starts at zero, so
    // widening the bar fills the track from left to right.
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({0, 0});
    fill.SetPivot({0, 0});
    fill.SetAnchoredPosition({0, 0});
    fill.SetSizeDelta({0, BarHeight});
    dwell.progressBarRectTransform = fill;
}

}  // namespace

void AddBaySign(Object& root, const Pose& bay, const MachinePlan& plan) {
    const Pose sign{bay.position + bay.rotation * Vec3{0, 0, SignBehind}, bay.rotation};
    AddPosts(root, sign);

    // The board is what grows while the laser is on it; the button stands where the board does.
    Object& board = root.AddChild(plan.id + " Sign");
    board.SetLocalPose({sign.position + Vec3{0, SignHeight, 0}, sign.rotation});
    Object& look = board.AddChild("Board");
    look.SetLocalScale({BoardSize, BoardDepth});
    AddMesh(look, Primitives::Box(), Material::Lit(BoardColor, 0.5f));

    Object& button = root.AddChild(plan.id + " Button");
    // Board and button are both children of the root, so the local pose can be copied as it is.
    button.SetLocalPose(board.LocalPose());
    auto& dwell = button.AddComponent<Game::GameModelButton>();
    dwell.modelId = plan.id;
    dwell.followTransform = board;
    AddFace(button, dwell, plan);

    Object& target = button.AddChild("Laser Target");
    target.SetLayer(Layer::Named("Laser"));
    // Half a depth nearer the visitor than the board, so a unit box spans z from -0.04 to 0 and
    // the laser meets it before the face at -0.023.
    target.SetLocalPosition({0, 0, -BoardDepth / 2});
    target.SetLocalScale({BoardSize, BoardDepth});
    target.AddComponent<BoxCollider>();
    target.AddComponent<Game::LaserPointerInteractable>();
}

}  // namespace Scenes
