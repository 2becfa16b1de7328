/*
 * Plays a user by moving two simulated hands towards targets. `Aim` and `Reach` only record what
 * an arm should do; `Sample` then moves each arm by one frame and reports it. Targets are in the
 * world and are asked for anew each frame, then brought into tracking space, where the head and
 * hands live. An arm ends in `Staying` when its reach is done or its target is gone.
 */
#include "engine/xr/script_device.h"

#include "engine/system/time.h"
#include "engine/xr/tracking_space.h"

namespace Engine {
namespace {

Pose WorldToTracking() { return TrackingSpace::WorldPose().Inverse(); }

/// Where the fingertip is at `progress` of a poke: it lines up, pushes through and draws back.
Vec3 PokePath(Vec3 start, Vec3 point, Vec3 direction, float progress) {
    constexpr float LinedUp = 0.4f;
    constexpr float Through = 0.75f;
    constexpr float StandOff = 0.08f;
    constexpr float Depth = 0.02f;

    // With the target at 0 along `direction`, the tip reaches -0.08 at progress 0.4, +0.02 at
    // 0.75, and is back at -0.08 at 1.
    const Vec3 before = point - direction * StandOff;
    const Vec3 beyond = point + direction * Depth;
    if (progress < LinedUp) return Lerp(start, before, glm::smoothstep(0.f, LinedUp, progress));
    if (progress < Through)
        return Lerp(before, beyond, glm::smoothstep(LinedUp, Through, progress));
    return Lerp(beyond, before, glm::smoothstep(Through, 1.f, progress));
}

}  // namespace

void ScriptDevice::LookAt(Vec3 point) {
    head.rotation = LookRotation(WorldToTracking() * point - head.position);
}

void ScriptDevice::Aim(HandSide side, Target target) {
    arms[side].doing = Doing::Aiming;
    arms[side].target = std::move(target);
}

void ScriptDevice::Reach(HandSide side, Target target, std::optional<Vec3> facing) {
    Arm& arm = arms[side];
    // A resting hand is only placed when sampled, so it is put beside the present head before its
    // pose becomes the start.
    if (arm.doing == Doing::Resting) arm.hand.Rest(head);
    arm.doing = Doing::Reaching;
    arm.target = std::move(target);
    arm.start = arm.hand.aim;
    arm.touchOffset = arm.hand.TouchOffset(mode);
    arm.elapsed = 0;
    arm.pokeDirection.reset();

    const std::optional<Vec3> point = arm.target();
    if (!point || mode != InputMode::Hands || arm.hand.shape != HandShape::Point) return;
    const Pose toTracking = WorldToTracking();
    // `facing` is a direction, so it is only rotated. Without it, the poke runs along the line
    // from the head to the target.
    arm.pokeDirection =
        facing ? toTracking.rotation * *facing : Normalized(toTracking * *point - head.position);
}

void ScriptDevice::Sample(DeviceState& state) {
    state.head = head;
    state.headTracked = true;
    state.mode = mode;
    for (const HandSide side : BothHands) {
        Move(arms[side]);
        arms[side].hand.Report(state);
    }
}

void ScriptDevice::Move(Arm& arm) const {
    // The hand keeps its last pose in tracking space, even if the head moves on.
    if (arm.doing == Doing::Staying) return;
    if (arm.doing == Doing::Resting) return arm.hand.Rest(head);

    const std::optional<Vec3> point = arm.target();
    if (!point) {
        arm.doing = Doing::Staying;
    } else if (arm.doing == Doing::Aiming) {
        arm.hand.PointAt(head, WorldToTracking() * *point);
    } else {
        MoveReach(arm, WorldToTracking() * *point);
    }
}

void ScriptDevice::MoveReach(Arm& arm, Vec3 point) const {
    // Summed frame times can end a hair under `ReachTime`. This lifts such a sum to the clamp, so
    // that progress is exactly 1 and the test at the end succeeds.
    constexpr float Rounding = 1e-4f;
    // The turn is over at 0.4, just when a poke has lined up, so the finger pushes through without
    // turning.
    constexpr float TurnedBy = 0.4f;
    arm.elapsed += Time::Delta();
    const float progress = Clamp01(arm.elapsed / ReachTime + Rounding);

    // This supplies the final rotation of a reach that is no poke. The position it sets is
    // replaced below.
    arm.hand.PointAt(head, point);
    const Quat end = arm.pokeDirection ? LookRotation(*arm.pokeDirection) : arm.hand.aim.rotation;
    const Quat rotation = Slerp(arm.start.rotation, end, glm::smoothstep(0.f, TurnedBy, progress));

    const Vec3 start = arm.start * arm.touchOffset;
    const Vec3 touch = arm.pokeDirection ? PokePath(start, point, *arm.pokeDirection, progress)
                                         : Lerp(start, point, glm::smoothstep(0.f, 1.f, progress));
    // Solved backwards from the touching point: the aim is placed so that `aim * touchOffset`
    // lands on `touch`.
    arm.hand.aim = {touch - rotation * arm.touchOffset, rotation};
    if (progress == 1) arm.doing = Doing::Staying;
}

}  // namespace Engine
