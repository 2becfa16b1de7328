/*
 * Picks a landing for one hand, shows it, and announces the jump. Each Drive reads the stick or
 * the hand as an intent: Aim finds a new landing, Hold keeps the last, Jump uses it up and Rest
 * drops it. A set landing also marks that aiming is under way; Hold and Jump are returned only
 * then, which lets Drive and Show use it without a test.
 */
#include "engine/interaction/teleporter.h"

#include "engine/interaction/aim.h"
#include "engine/interaction/interactions.h"
#include "engine/interaction/interactor.h"
#include "engine/scene/find.h"
#include "engine/system/time.h"

namespace Engine {
namespace {

// Aiming starts above 0.7 forward but lasts while the stick is more than 0.3 from its centre in
// any direction, so 0.5 keeps an aim going and cannot start one.
constexpr float StickPushed = 0.7f;
constexpr float StickReturned = 0.3f;
/// How long the landing stands still for a flat hand to close.
constexpr double ClosingSeconds = 0.6;
constexpr std::size_t ArcPoints = 32;
constexpr float ArcRise = 0.14f;  ///< For each metre of its span.

/// A hand that is reaching for something is not asking to go anywhere.
bool Busy(HandSide side) {
    bool busy = false;
    ForEach<Interactor>([&](const Interactor& interactor) {
        busy = busy || (interactor.side == side && interactor.Target());
    });
    return busy;
}

}  // namespace

void Teleporter::OnEnable() {
    Use<Interactions>();
    Rest();
}

void Teleporter::Drive() {
    const std::optional<Pose> aim = AimOf(device, side);
    if (!aim) return Rest();
    switch (device == InputMode::Hands ? HandIntent() : StickIntent()) {
    case Intent::Rest: return Rest();
    case Intent::Aim:
        landing = FindLanding({aim->position, aim->Forward()}, obstacles);
        lastAimed = Time::Real();
        return Show(*aim);
    case Intent::Hold: return Show(*aim);
    case Intent::Jump:
        // Copied because Rest clears the landing. Resting first means that handlers run with the
        // arc and marker already hidden.
        const TeleportLanding chosen = *landing;
        Rest();
        if (chosen.allowed) whenTeleport.Invoke(chosen.point);
        if (chosen.target) chosen.target->whenSelect.Invoke();
    }
}

Teleporter::Intent Teleporter::StickIntent() const {
    const Vec2 stick = Use<XrInput>().Controller(side).stick;
    if (!landing) return stick.y > StickPushed ? Intent::Aim : Intent::Rest;
    return glm::length(stick) > StickReturned ? Intent::Aim : Intent::Jump;
}

Teleporter::Intent Teleporter::HandIntent() const {
    const HandReader& hand = Use<Interactions>().Reader(side);
    if (Busy(side)) return Intent::Rest;
    if (hand.CurrentPose() == HandPose::Paper && hand.PalmUp()) return Intent::Aim;
    // A landing last aimed 0.4 seconds ago can still be jumped to; after 0.7 it is dropped.
    if (!landing || Time::Real() - lastAimed > ClosingSeconds) return Intent::Rest;
    if (hand.Grasping()) return Intent::Jump;
    // A closing hand passes through no known pose, so the landing stands still meanwhile; any
    // other pose calls the jump off.
    return hand.CurrentPose() == HandPose::Undefined ? Intent::Hold : Intent::Rest;
}

void Teleporter::Show(const Pose& aim) {
    if (marker) {
        marker->SetActive(landing->allowed);
        marker->SetWorldPose({landing->point});
    }
    if (!arc) return;
    const Color color = landing->allowed ? allowedColor : refusedColor;
    const float rise = glm::length(Horizontal(landing->point - aim.position)) * ArcRise;
    arc->SetEnabled(true);
    arc->gradient = {color.WithAlpha(color.a / 2), color};
    arc->points.resize(ArcPoints);
    for (std::size_t i = 0; i < ArcPoints; ++i) {
        const float t = static_cast<float>(i) / (ArcPoints - 1);
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the arc meets the hand and the
        // landing exactly. Over a span of 5 its middle is lifted by 0.7.
        arc->points[i] =
            Lerp(aim.position, landing->point, t) + Axis::Up * (4 * t * (1 - t) * rise);
    }
}

void Teleporter::Rest() {
    landing.reset();
    if (arc) arc->SetEnabled(false);
    if (marker) marker->SetActive(false);
}

}  // namespace Engine
