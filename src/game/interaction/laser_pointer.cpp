/*
 * Works out when one hand's laser is on, where it points and what it touches. `Update` follows the
 * trigger and `EventHandler` the hand pose; both choose a source, and holding a source is what
 * makes the laser active. `LateUpdate` then moves the ray to the source, draws the beam and casts
 * the ray, and `Hover` turns the result into enter and exit messages. `Deactivate` undoes all of
 * this and sends the exit that is still due.
 */
#include "game/interaction/laser_pointer.h"

#include "engine/interaction/tracked_hand.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/xr/xr_input.h"
#include "game/events/app_events.h"
#include "game/interaction/laser_beam.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "game/menus/in_game_menu.h"
#include "game/player/player.h"

namespace Game {

using namespace Engine;

void LaserPointer::SetPointerEnabled(bool value) {
    pointerEnabled = value;
    if (!value) Deactivate();
}

void LaserPointer::ActivateFollowTransform(Ref<Object> follow) {
    followTransform = follow;
    followHand = nullptr;
    Begin();
}

void LaserPointer::ActivateFollowHand(Ref<TrackedHand> hand) {
    followTransform = nullptr;
    followHand = hand;
    Begin();
}

void LaserPointer::Deactivate() {
    Hover(nullptr);
    if (laserBeam) laserBeam->SetActive(false);
    followTransform = nullptr;
    followHand = nullptr;
    laserSnapTransform = nullptr;
}

void LaserPointer::ResetLaserSnapTransform(Ref<Object> snap) {
    if (laserSnapTransform == snap) laserSnapTransform = nullptr;
}

void LaserPointer::UpdateLaser(Vec3 origin, Vec3 direction) {
    // Stored before the beam is checked, because `LateUpdate` casts along this ray: hovering works
    // without a beam.
    ray = {origin, direction};
    if (!laserBeam) return;
    laserBeam->RenderBeam(
        origin, laserSnapTransform ? laserSnapTransform->Position() : ray.PointAt(MaxRayDistance));
}

void LaserPointer::Init() {
    if (laserBeam) laserBeam->Init();
}

void LaserPointer::OnEnable() {
    EventManager::Invoked.Subscribe(this, &LaserPointer::EventHandler);
}

void LaserPointer::OnDisable() {
    EventManager::Invoked.Unsubscribe(this, &LaserPointer::EventHandler);
    // Sends the exit to whatever is still hovered, since `LateUpdate` will not run to do so.
    Deactivate();
}

void LaserPointer::Update() {
    if (!pointerEnabled) return;
    const ControllerButtons& buttons = Use<XrInput>().Controller(handType).buttons;
    if (!Active() && buttons.WentDown(ControllerButton::Trigger)) {
        // A null source is a refusal: `Begin` then finds the laser inactive and deactivates it.
        // Only the press is tested, so a refused trigger must be released and pressed again.
        ActivateFollowTransform(ControllerSource());
    } else if (Active() && buttons.WentUp(ControllerButton::Trigger)) {
        Deactivate();
    }
}

void LaserPointer::LateUpdate() {
    if (!Active()) return;
    // The beam is drawn before the cast, so a snap that this frame's hover sets shows from the
    // next frame on.
    FollowSource();
    const auto hit = Physics::Raycast(ray, MaxRaycastDistance, interactableLayerMask);
    // A collider without an interactable counts as nothing, so it ends the hover just as a miss
    // does.
    Hover(hit ? hit->collider->GetObject().GetComponent<LaserPointerInteractable>() : nullptr);
}

void LaserPointer::EventHandler(std::string_view eventId, const EventData& data) {
    if (eventId == AppEvents::WillLoadScene || eventId == AppEvents::SceneLoaded) {
        Deactivate();
    } else if (eventId == PoseEventDispatcher::HandPoseEvent) {
        // The pointer form of the cast gives null for data of another type, where the reference
        // form would throw.
        if (const auto* pose = std::any_cast<PoseEvent>(&data)) OnHandPose(*pose);
    }
}

// Either input ends the laser, whichever began it: the end of the pose also switches off a laser
// that the trigger switched on.
void LaserPointer::OnHandPose(const PoseEvent& pose) {
    if (!pointerEnabled || pose.handType != handType || pose.poseType != PoseType::Point) return;
    if (!Active() && pose.active) {
        ActivateFollowHand(HandSource());
    } else if (Active() && !pose.active) {
        Deactivate();
    }
}

// These conditions are tested only as the laser comes on; one that begins later does not end it
// here.
Ref<Object> LaserPointer::ControllerSource() const {
    const Player* player = Player::Instance();
    if (!player || player->Hand(handType).ControllerRayInteractorEnabled() ||
        InGameMenu::OpenedInstance()) {
        return nullptr;
    }
    return player->Tranforms().GetControllerRayOrigin(handType);
}

Ref<TrackedHand> LaserPointer::HandSource() const {
    const Player* player = Player::Instance();
    const bool teleporting = handTeleporArcMeshRenderer && handTeleporArcMeshRenderer->Enabled();
    if (!player || player->Hand(handType).HandRayInteractorEnabled() || teleporting ||
        InGameMenu::OpenedInstance()) {
        return nullptr;
    }
    return player->Hand(handType).interactionHand;
}

void LaserPointer::Begin() {
    if (!Active()) return Deactivate();
    if (laserBeam) laserBeam->SetActive(true);
    FollowSource();
}

// Needs an active laser, as `followHand` is used unchecked when there is no transform. While the
// knuckle has no pose, the ray and the beam stay where they were.
void LaserPointer::FollowSource() {
    if (followTransform) {
        UpdateLaser(followTransform->Position(), followTransform->Forward());
    } else if (const auto knuckle = followHand->JointPose(HandJoint::IndexProximal)) {
        UpdateLaser(knuckle->position, Normalized(AlongBone(handType, *knuckle).Forward()));
    }
}

// A receiver may deactivate this laser, as a flag does by loading a scene. Changing
// `currentInteractable` before each message keeps every enter paired with one exit even then.
void LaserPointer::Hover(Ref<LaserPointerInteractable> candidate) {
    if (candidate == currentInteractable) return;
    if (const auto left = std::exchange(currentInteractable, nullptr))
        left->LaserExitHandler(*this);
    // The exit just sent may have switched the laser off. If it moves from A to B and A's listener
    // deactivates it, B must get no enter, for no exit would follow.
    if (!candidate || !Active()) return;
    currentInteractable = candidate;
    candidate->LaserEnterHandler(*this);
}

}  // namespace Game
