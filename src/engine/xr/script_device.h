#pragma once

#include <functional>
#include <optional>

#include "engine/xr/simulated_hand.h"
#include "engine/xr/xr_device.h"

namespace Engine {

/// The user as a script plays them. What is set here shows from the next frame on.
class ScriptDevice final : public XrDevice {
public:
    /// Gives a point in the world each frame, or none once the thing is gone.
    using Target = std::function<std::optional<Vec3>()>;

    static constexpr float ReachTime = 0.5f;

    InputMode mode = InputMode::Controllers;
    Pose head = DeviceState{}.head;  ///< In tracking space.

    /// For its shape, buttons and stick. Its place follows from `Aim` and `Reach`.
    SimulatedHand& Hand(HandSide side) { return arms[side].hand; }

    /// Turns the head to a point in the world.
    void LookAt(Vec3 point);

    /// Keeps the hand pointing at the target. Once that is gone, the hand stays as it is.
    void Aim(HandSide side, Target target);

    /// Carries the hand onto the target and leaves it there. A bare hand in the Point shape pokes
    /// instead: it goes through the target along `facing`, a direction in the world, and draws
    /// back.
    void Reach(HandSide side, Target target, std::optional<Vec3> facing = {});
    bool Reaching(HandSide side) const { return arms[side].doing == Doing::Reaching; }

    void Sample(DeviceState& state) override;

private:
    enum class Doing { Resting, Aiming, Reaching, Staying };

    struct Arm {
        SimulatedHand hand;
        Doing doing = Doing::Resting;
        Target target;

        // Of a reach, in tracking space.
        Pose start;
        Vec3 touchOffset{0};
        std::optional<Vec3> pokeDirection;
        float elapsed = 0;
    };

    void Move(Arm& arm) const;
    void MoveReach(Arm& arm, Vec3 point) const;

    PerHand<Arm> arms{{.hand{.side = HandSide::Left}}, {.hand{.side = HandSide::Right}}};
};

}  // namespace Engine
