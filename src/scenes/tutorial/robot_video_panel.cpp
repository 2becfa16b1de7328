#include "scenes/tutorial/robot_video_panel.h"

#include "engine/math/rotation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/tutorial/robot_video_player.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float MetresPerUnit = 0.00115f;
/// The pictures are drawn at 4:3. From the 3 to 6 m at which the robot stands, 0.7 m is 13° to 7°.
constexpr Vec2 PictureSize{600, 450};
constexpr float Border = 18;
constexpr float Rounding = 32;
constexpr Color Frame = Color::FromHex(0x1D242C);

}  // namespace

void BuildRobotVideoPanel(Object& panel) {
    auto& player = panel.AddComponent<Robot::RobotVideoPlayer>();
    Object& content = panel.AddChild("Content");
    player.content = content;

    // The panel's +z points at the user, and a canvas reads along its own +z. Its lower edge sits
    // on the panel's point, clear of the robot's head, so it grows up out of the robot.
    const Vec2 size = PictureSize + 2 * Border;
    Object& canvas = content.AddChild("Canvas");
    canvas.SetLocalPose({Vec3{0, size.y * MetresPerUnit / 2, 0}, Yaw(180)});
    canvas.SetLocalScale(MetresPerUnit);
    canvas.AddComponent<Canvas>();
    RectOf(canvas).SetSizeDelta(size);

    MenuLooks::AddBacking(canvas, Rounding, Frame);

    Object& picture = canvas.AddChild("Picture");
    RectOf(picture).Place(Anchor::Center, {0, 0}, PictureSize);
    auto& image = picture.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    player.videoImage = image;
}

}  // namespace Scenes
