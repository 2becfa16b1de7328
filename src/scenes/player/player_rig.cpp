/*
 * Assembles the player: a tracked head with eyes and ears, the feet and body centre, and both
 * hands from AddHand. The root doubles as the tracking space and the rig that the rest hangs from.
 * The placeholder rig reuses only the eyes and ears, so its view has the same settings as the
 * player's.
 */
#include "scenes/player/player_rig.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/xr/tracked_pose.h"
#include "engine/xr/tracking_space.h"
#include "game/robot/robot_follow_player.h"
#include "scenes/player/player_hands.h"

namespace Scenes {

using namespace Engine;
using namespace Game;

namespace {

constexpr float FieldOfView = 70;
constexpr float BodyRadius = 0.2f;

Camera& AddEyesAndEars(Object& head) {
    head.AddComponent<AudioListener>();
    Camera& camera = head.AddComponent<Camera>();
    camera.fieldOfView = FieldOfView;
    return camera;
}

// The feet also carry the component by which the robot follows the player. Both objects are stored
// in the PlayerTranforms for others to find.
void AddBody(Object& root, PlayerTranforms& tranforms) {
    Object& feet = root.AddChild("Feet");
    feet.AddComponent<PlayerFeet>();
    feet.AddComponent<Robot::RobotFollowPlayer>();
    tranforms.feet = feet;

    Object& center = root.AddChild("Body Center");
    center.AddComponent<PlayerBodyCenter>();
    center.AddComponent<Rigidbody>();
    center.AddComponent<SphereCollider>().radius = BodyRadius;
    tranforms.bodyCenter = center;
}

void BuildPlayer(Object& root) {
    root.SetLayer(Layer::Named("Player"));
    root.AddComponent<TrackingSpace>();
    auto& player = root.AddComponent<Player>();
    // Both references have to be in place before AddBody and AddHand, which read them through the
    // player.
    player.rigReference = root;
    player.playerTranforms = root.AddComponent<PlayerTranforms>();

    Object& head = root.AddChild("Head");
    head.AddComponent<TrackedPose>();
    player.headReference = head;
    player.playerCamera = AddEyesAndEars(head);

    AddBody(root, player.Tranforms());
    for (const HandSide side : BothHands) AddHand(player, side);
}

}  // namespace

Template PlayerTemplate() { return {"Player", BuildPlayer}; }

void BuildPlaceholderRig(Object& rig) {
    // The head position of a default device state, before any tracking has changed it.
    rig.SetLocalPosition(DeviceState{}.head.position);
    AddEyesAndEars(rig);
}

}  // namespace Scenes
