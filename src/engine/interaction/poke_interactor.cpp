/*
 * Finds the surface that a fingertip hovers or presses, from its distance to each plane now and
 * its place a frame ago. An empty reading, given when tracking is lost or a press ends up without
 * its surface, makes Drive cancel.
 */
#include "engine/interaction/poke_interactor.h"

#include "engine/interaction/surface_interactable.h"
#include "engine/scene/find.h"
#include "engine/xr/xr_input.h"

namespace Engine {
namespace {

// Metres from the surface to the middle of the fingertip, positive in front.
constexpr float HoverGap = 0.04f;
// Two limits keep a trembling finger from pressing twice: a press starts at 6 mm, still holds at
// 10 mm, and ends beyond 12 mm.
constexpr float PressGap = 0.006f;
constexpr float ReleaseGap = 0.012f;
constexpr float PushedThrough = -0.15f;

}  // namespace

std::optional<Interactor::Reading> PokeInteractor::Read() {
    const XrInput& input = Use<XrInput>();
    if (!input.Hand(side).tracked) {
        lastTip.reset();
        return std::nullopt;
    }
    const Pose tip = input.ToWorld(input.Hand(side).joints[HandJoint::IndexTip]);
    // With no earlier tip the present one stands in, so a finger that first appears within 6 mm of
    // a surface starts nothing there.
    const Vec3 before = std::exchange(lastTip, tip.position).value_or(tip.position);

    Reading reading{nullptr, tip, false};
    float nearest = HoverGap;
    ForEach<PokeInteractable>([&](PokeInteractable& interactable) {
        const Plane plane = interactable.SurfacePlane();
        const float gap = plane.SignedDistance(tip.position);
        if (gap < PushedThrough) return;
        if (Selecting()) {
            // A press keeps its surface without the test of the edges, so the finger may slide
            // past them.
            if (Target() != &interactable) return;
        } else if (gap > nearest || plane.SignedDistance(before) <= PressGap ||
                   !interactable.Covers(tip.position)) {
            return;
        }
        nearest = gap;
        reading = {&interactable,
                   {tip.position - plane.normal * gap, tip.rotation},
                   gap <= (Selecting() ? ReleaseGap : PressGap)};
    });
    if (Selecting() && !reading.candidate) return std::nullopt;
    return reading;
}

}  // namespace Engine
