/*
 * Gives one reading per call: the nearest body to take, the pose that carries it, and whether the
 * hand is closed. Both kinds choose through `Nearest`, which measures from the grip for a
 * controller, and from the pinch point and the palm for a bare hand. A device that is not tracked
 * gives no reading.
 */
#include "engine/interaction/grab_interactor.h"

#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/interactions.h"
#include "engine/scene/find.h"
#include "engine/xr/xr_input.h"

namespace Engine {
namespace {

constexpr float Reach = 0.09f;

/// The body of that kind that is nearest to any of the points.
template <typename Kind>
Interactable* Nearest(std::initializer_list<Vec3> points) {
    // Tells apart bodies that the hand is inside of, and is too small to matter otherwise.
    constexpr float CentreWeight = 0.01f;
    Interactable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    ForEach<Kind>([&](Kind& body) {
        for (const Vec3 point : points) {
            const float gap = body.GapTo(point);
            // The reach limits the gap alone, before the distance to the centre is added to the
            // score.
            if (gap > Reach) continue;
            // Inside two bodies both gaps are 0, so centres 0.1 and 0.3 away score 0.001 and
            // 0.003, and the first body wins.
            const float score =
                gap + CentreWeight * glm::distance(point, body.GetObject().Position());
            // On a tie the body found first stays.
            if (score >= best) continue;
            best = score;
            nearest = &body;
        }
    });
    return nearest;
}

}  // namespace

std::optional<Interactor::Reading> GrabInteractor::Read() {
    const XrInput& input = Use<XrInput>();
    const ControllerState& controller = input.Controller(side);
    if (!controller.tracked) return std::nullopt;
    const Pose grip = input.ToWorld(controller.grip);
    // The body is sought even while the grip is open, and the grip's state is reported beside it.
    return Reading{Nearest<GrabInteractable>({grip.position}), grip,
                   controller.buttons.Held(ControllerButton::Grip)};
}

std::optional<Interactor::Reading> HandGrabInteractor::Read() {
    const XrInput& input = Use<XrInput>();
    const HandState& hand = input.Hand(side);
    if (!hand.tracked) return std::nullopt;
    const HandReader& reader = Use<Interactions>().Reader(side);
    // The pinch point is a bare position, so it is wrapped in a pose to be taken into the world.
    const Vec3 pinch = input.ToWorld(Pose{hand.joints.PinchPoint()}).position;
    const Vec3 palm = input.ToWorld(hand.joints[HandJoint::Palm]).position;
    return Reading{Nearest<HandGrabInteractable>({pinch, palm}),
                   input.ToWorld(hand.joints[HandJoint::Wrist]),
                   reader.Pinching() || reader.Grasping()};
}

}  // namespace Engine
