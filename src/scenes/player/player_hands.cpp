/*
 * Builds all that one side of the player can do, as objects under the rig, and wires it into the
 * Player, its PlayerTranforms and a PlayerHand. A controller anchor and a bare hand anchor each
 * carry their own panel ray and teleporter, tagged with the input mode that they serve. A separate
 * body has the collider, the PlayerHand and the laser. Poses of the bare hand reach the game
 * through pairs of detector and dispatcher.
 */
#include "scenes/player/player_hands.h"

#include "engine/interaction/grab_interactor.h"
#include "engine/interaction/poke_interactor.h"
#include "engine/interaction/pose_detector.h"
#include "engine/interaction/ray_interactor.h"
#include "engine/interaction/teleporter.h"
#include "engine/interaction/tracked_hand.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/xr/tracked_pose.h"
#include "game/interaction/animated_rainbow_line.h"
#include "game/interaction/laser_beam.h"
#include "game/interaction/laser_pointer.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "scenes/player/player_looks.h"

namespace Scenes {

using namespace Engine;
using namespace Game;

namespace {

constexpr float HandRadius = 0.06f;
constexpr float RainbowSpeed = 0.15f;

/// Adds a component that belongs to one hand.
template <typename T>
T& AddSided(Object& object, HandSide side) {
    // Works for any component with a side field, and returns it for further setup.
    T& component = object.AddComponent<T>();
    component.side = side;
    return component;
}

// The anchor hangs directly from the rig and takes its pose from the given source for that side.
Object& AddAnchor(Object& rig, const std::string& name, TrackedPose::Source source, HandSide side) {
    Object& anchor = rig.AddChild(name);
    anchor.AddComponent<TrackedPose>(source, side);
    return anchor;
}

RayInteractor& AddRay(Object& anchor, InputMode device, HandSide side) {
    auto& ray = AddSided<RayInteractor>(anchor.AddChild("Panel Ray"), side);
    ray.device = device;
    DressRay(ray);
    return ray;
}

Teleporter& AddTeleporter(Player& player, Object& anchor, InputMode device, HandSide side) {
    auto& teleporter = AddSided<Teleporter>(anchor.AddChild("Teleporter"), side);
    teleporter.device = device;
    // The callback keeps a reference to the player, so the player has to outlive the teleporter.
    // The landing point is passed on as it comes.
    teleporter.whenTeleport.Subscribe(
        &player, [&player](Vec3 floor) { player.TeleportToPosition(floor, false, 0); });
    // This fills in the arc, which AddHand reads from the returned teleporter.
    DressTeleporter(teleporter);
    return teleporter;
}

LaserPointer& AddLaser(Object& hand, HandSide side) {
    Object& line = hand.AddChild("Laser Beam");
    auto& beam = line.AddComponent<LaserBeam>();
    beam.lineRenderer = line.AddComponent<LineRenderer>();
    line.AddComponent<AnimatedRainbowLine>().animationSpeed = RainbowSpeed;

    auto& laser = hand.AddComponent<LaserPointer>();
    laser.handType = side;
    // The robot's interaction object is on the layer "Laser", which is how the pointer can find
    // it.
    laser.interactableLayerMask = LayerMask::Of({"Laser", "Solid"});
    laser.laserBeam = beam;
    return laser;
}

void AddPoseEvents(Object& poses, HandSide side) {
    using enum HandPose;
    // Each pose gets a detector and a dispatcher of its own, all on the same object: seven poses
    // make fourteen components. A pose missing from this list raises no events.
    for (const HandPose pose : {Rock, Scissors, Paper, ThumbsUp, ThumbsDown, Stop, Point}) {
        auto& dispatcher = poses.AddComponent<PoseEventDispatcher>();
        dispatcher.handType = side;
        dispatcher.poseType = pose;
        auto& detector = AddSided<PoseDetector>(poses, side);
        detector.pose = pose;
        detector.whenActivated.Subscribe(&dispatcher, &PoseEventDispatcher::OnPoseActivated);
        detector.whenDeactivated.Subscribe(&dispatcher, &PoseEventDispatcher::OnPoseDeactivated);
    }
}

}  // namespace

// Expects the player's rig reference and PlayerTranforms to be set already, as both are read at
// once. Call it once for each side, since every call adds a new set of objects.
void AddHand(Player& player, HandSide side) {
    using Source = TrackedPose::Source;
    const bool left = side == HandSide::Left;
    const std::string prefix = left ? "Left " : "Right ";
    Object& rig = player.RigReference();
    PlayerTranforms& tranforms = player.Tranforms();

    // The body is a sibling of its anchor, not a child: the PlayerHand gets the anchor as the
    // transform to follow, and the Rigidbody stays on an object of its own.
    Object& body = rig.AddChild(prefix + "Hand");
    body.AddComponent<Rigidbody>();
    body.AddComponent<SphereCollider>().radius = HandRadius;
    auto& hand = body.AddComponent<PlayerHand>();
    hand.handType = side;
    hand.followTransform = AddAnchor(rig, prefix + "Anchor", Source::Hold, side);
    (left ? player.leftHand : player.rightHand) = hand;

    // The aim pose serves as the origin of the controller's ray, and the controller's model is
    // shaped in the same space.
    Object& controller = AddAnchor(rig, prefix + "Controller", Source::Aim, side);
    (left ? tranforms.leftControllerRayOrigin : tranforms.rightControllerRayOrigin) = controller;
    AddControllerModel(controller, side);
    AddSided<GrabInteractor>(controller, side);
    hand.controllerRayInteractor = AddRay(controller, InputMode::Controllers, side);
    AddTeleporter(player, controller, InputMode::Controllers, side);

    Object& bare = AddAnchor(rig, prefix + "Bare Hand", Source::HandAim, side);
    (left ? tranforms.leftHandRayOrigin : tranforms.rightHandRayOrigin) = bare;
    // The skin hangs from the rig and not from the bare hand, because the hand model has to stand
    // at the origin of the tracking space. Under the aiming anchor it would be moved twice.
    AddHandModel(rig.AddChild(prefix + "Skin"), side);
    AddSided<HandGrabInteractor>(bare, side);
    AddSided<PokeInteractor>(bare, side);
    AddPoseEvents(bare.AddChild("Poses"), side);
    hand.interactionHand = AddSided<TrackedHand>(bare, side);
    hand.handRayInteractor = AddRay(bare, InputMode::Hands, side);
    // The right side of an assignment runs first, so the teleporter and its arc exist before the
    // laser is added. The laser gets the bare hand's arc, not the controller's.
    AddLaser(body, side).handTeleporArcMeshRenderer =
        AddTeleporter(player, bare, InputMode::Hands, side).arc;
}

}  // namespace Scenes
