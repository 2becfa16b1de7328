/*
 * Aims a ray from a controller or hand at the nearest surface in its way, and draws the line and
 * cursor. Read gathers the aim and the press, Cast picks the candidate, and Show draws from that
 * same reading. Without an aim the visuals are hidden and the empty reading makes Drive cancel.
 */
#include "engine/interaction/ray_interactor.h"

#include "engine/interaction/aim.h"
#include "engine/interaction/interactions.h"
#include "engine/interaction/surface_interactable.h"
#include "engine/scene/find.h"
#include "engine/xr/xr_input.h"

namespace Engine {
namespace {

constexpr float Reach = 30;
// How far along the ray the reading's point lies when there is no candidate; the line ends there
// too.
constexpr float IdleLength = 0.5f;
constexpr float PressedCursorScale = 0.7f;

}  // namespace

std::optional<Interactor::Reading> RayInteractor::Read() {
    const XrInput& input = Use<XrInput>();
    const std::optional<Pose> aim = AimOf(device, side);
    if (!aim) {
        Hide();
        return std::nullopt;
    }
    const Reading reading =
        Cast(*aim, device == InputMode::Hands
                       ? Use<Interactions>().Reader(side).Pinching()
                       : input.Controller(side).buttons.Held(ControllerButton::Trigger));
    Show(*aim, reading);
    return reading;
}

void RayInteractor::OnDisable() {
    // The base must still run, since it is what cancels the target.
    Interactor::OnDisable();
    Hide();
}

Interactor::Reading RayInteractor::Cast(const Pose& aim, bool pressed) {
    const Ray ray{aim.position, aim.Forward()};
    Interactable* candidate = nullptr;
    // Starting from the reach rules out anything farther, and each accepted hit lowers the limit:
    // of surfaces at 5 and 3, the one at 3 wins in either order.
    float nearest = Reach;
    ForEach<RayInteractable>([&](RayInteractable& interactable) {
        // A drag stays with its surface, even past the edge.
        if (Selecting() && Target() != &interactable) return;
        const Plane plane = interactable.SurfacePlane();
        const std::optional<float> distance = plane.Raycast(ray);
        // The ray must start in front of the plane, so a surface cannot be worked from behind.
        if (!distance || *distance > nearest || plane.SignedDistance(ray.origin) < 0) return;
        if (!Selecting() && !interactable.Covers(ray.PointAt(*distance))) return;
        candidate = &interactable;
        nearest = *distance;
    });
    return {candidate, {ray.PointAt(candidate ? nearest : IdleLength), aim.rotation}, pressed};
}

void RayInteractor::Show(const Pose& aim, const Reading& reading) {
    if (line) {
        line->SetEnabled(true);
        line->points = {aim.position, reading.pose.position};
    }
    if (cursor) {
        // It grows with distance, to keep its size to the eye.
        const float distance = glm::distance(aim.position, reading.pose.position);
        cursor->SetActive(reading.candidate != nullptr);
        cursor->SetPosition(reading.pose.position);
        // At a distance of 1 the scale is 2, or 1.4 while pressed; at 3 it is 4.
        cursor->SetLocalScale((1 + distance) * (reading.pressed ? PressedCursorScale : 1));
    }
}

void RayInteractor::Hide() {
    if (line) line->SetEnabled(false);
    if (cursor) cursor->SetActive(false);
}

}  // namespace Engine
