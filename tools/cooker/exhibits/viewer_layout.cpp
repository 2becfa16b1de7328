#include "cooker/exhibits/viewer_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cooker/exhibits/place_in_model.h"
#include "cooker/exhibits/solid_rays.h"
#include "cooker/exhibits/viewer_labels.h"

namespace Cooker {
namespace {

using Engine::Vec3;

/// The direction of the default view when the exhibit gives none, as for its icon.
constexpr float DefaultYaw = -25;
constexpr float DefaultPitch = 22;
/// The screen that the framing is for.
constexpr float Aspect = 16.0f / 9;
/// Room around the framed exhibit, as a share of the distance.
constexpr float FramingRoom = 1.12f;
/// How near the orbit may come, as a share of the default view's distance at most.
constexpr float NearestShare = 0.7f;
/// How far out the orbit may go out of doors, in default distances.
constexpr float FarthestShare = 2.5f;
/// Metres kept from the hall's walls, floor and ceiling, and above the exhibit's foot.
constexpr float WallSpare = 1;
constexpr float GroundSpare = 2;
/// A flag's view stands this share of the default distance from its anchor, and at least this far.
constexpr float FlagShare = 0.35f;
constexpr float NearestFlagView = 4;
constexpr float FlagPitch = 20;
/// Metres before an anchor that its own surface is let off.
constexpr float AnchorSpare = 0.3f;
constexpr float SteepestPitch = 70;
/// Yaws tried, about the outward one, and pitches, for a flag's view that nothing hides.
constexpr std::array<float, 7> TurnsTried{0, 30, -30, 60, -60, 90, -90};
constexpr std::array<float, 3> PitchesTried{FlagPitch, 40, 5};
/// Turns and raises of the default view tried in a hall too small for the exhibit's own, and the
/// share of the framing distance that a change must gain.
constexpr std::array<float, 7> HallTurnsTried{0, -10, 10, -20, 20, -30, 30};
constexpr std::array<float, 4> RaisesTried{0, 10, 20, 30};
constexpr float SteepestHallPitch = 50;
constexpr float HallGain = 0.03f;
constexpr float WidestFieldOfView = 65;
/// The box around a round machine frames it with room to spare, so a hall that leaves a little
/// less distance than the box asks for still frames it.
constexpr float ShortfallAllowed = 1.2f;

/// From the eye toward the point looked at.
Vec3 Direction(float yaw, float pitch) {
    const float y = Engine::Radians(yaw);
    const float p = Engine::Radians(pitch);
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

float PitchOf(const Scenes::ViewPlan& view) {
    const Vec3 toward = glm::normalize(view.target - view.eye);
    return Engine::Degrees(std::asin(std::clamp(-toward.y, -1.0f, 1.0f)));
}

/// How far back along `forward` the camera must stand for `box` to fill the screen, with room.
float FramingDistance(const Engine::Bounds& box, Vec3 target, Vec3 forward,
                      float fieldOfView = Scenes::ViewerPlan::UsualFieldOfView) {
    const float tanUp = std::tan(Engine::Radians(fieldOfView) / 2);
    const float tanAcross = tanUp * Aspect;
    const Vec3 right = glm::normalize(glm::cross(Engine::Axis::Up, forward));
    const Vec3 up = glm::cross(forward, right);
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec3 offset = point - target;
        const float depth = glm::dot(offset, forward);
        distance = std::max({distance, std::abs(glm::dot(offset, right)) / tanAcross - depth,
                             std::abs(glm::dot(offset, up)) / tanUp - depth});
    }
    return distance * FramingRoom;
}

/// Where the camera may stand: indoors within the hall, and above the exhibit's foot.
struct Room {
    Engine::Bounds space;

    /// How far from `target`, backwards along `forward`, the camera can go at most.
    float Reach(Vec3 target, Vec3 forward) const {
        float reach = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 3; ++axis) {
            const float away = -forward[axis];
            if (away > 0) reach = std::min(reach, (space.max[axis] - target[axis]) / away);
            if (away < 0) reach = std::min(reach, (space.min[axis] - target[axis]) / away);
        }
        return std::max(reach, 0.0f);
    }
};

Room RoomOf(const Scenes::ExhibitPlan& plan) {
    Engine::Bounds space = plan.wholeBounds;
    space.min.y = plan.bounds.min.y + GroundSpare;
    if (plan.indoor) {
        space.min.x += WallSpare;
        space.min.z += WallSpare;
        space.max -= Vec3{WallSpare};
    } else {
        // Out of doors the sky is open.
        space.max.y = std::numeric_limits<float>::max();
    }
    return {space};
}

/// The lowest pitch at which the orbit keeps above the foot out to `maxDistance`.
float LowestPitch(const Room& room, Vec3 target, float maxDistance, float viewPitch) {
    const float rise = (room.space.min.y - target.y) / maxDistance;
    const float pitch = Engine::Degrees(std::asin(std::clamp(rise, -1.0f, 1.0f)));
    return std::clamp(std::min(pitch, viewPitch), -SteepestPitch, SteepestPitch);
}

/// The exhibit's own direction, unless a hall is too small to frame it from there: then the
/// nearest direction, turned and raised, from which the hall leaves the most of the distance that
/// framing needs.
Vec3 FramingDirection(const Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit, Vec3 target,
                      const Room& room) {
    const float yaw = exhibit.viewYaw.value_or(DefaultYaw);
    const float pitch = exhibit.viewPitch.value_or(DefaultPitch);
    const auto share = [&](Vec3 forward) {
        return room.Reach(target, forward) / FramingDistance(plan.bounds, target, forward);
    };
    Vec3 best = Direction(yaw, pitch);
    if (!plan.indoor) return best;
    float bestShare = std::min(share(best), 1.0f);
    for (const float raise : RaisesTried) {
        for (const float turn : HallTurnsTried) {
            const Vec3 forward = Direction(yaw + turn, std::min(pitch + raise, SteepestHallPitch));
            const float fits = std::min(share(forward), 1.0f);
            // Only a clear gain is worth leaving the author's direction for.
            if (fits > bestShare + HallGain) {
                best = forward;
                bestShare = fits;
            }
        }
    }
    return best;
}

/// Widens `fieldOfView` where the hall leaves too little room.
Scenes::OrbitPlan DefaultView(const Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                              const Modeller::Model& model, const Room& room, float& fieldOfView) {
    const ViewerSource& source = exhibit.viewer;
    Scenes::OrbitPlan orbit;
    Scenes::ViewPlan& view = orbit.view;
    view.target =
        source.defaultView.look ? PointIn(model, *source.defaultView.look) : plan.bounds.Center();
    float reach = 0;
    if (source.defaultView.at) {
        view.eye = PointIn(model, *source.defaultView.at);
        reach = glm::distance(view.eye, view.target);
    } else {
        const Vec3 forward = FramingDirection(plan, exhibit, view.target, room);
        reach = room.Reach(view.target, forward);
        // A hall too small to frame the exhibit from afar widens the view instead.
        while (fieldOfView < WidestFieldOfView &&
               FramingDistance(plan.bounds, view.target, forward, fieldOfView) >
                   reach * ShortfallAllowed) {
            ++fieldOfView;
        }
        view.eye = view.target - forward * std::min(FramingDistance(plan.bounds, view.target,
                                                                    forward, fieldOfView),
                                                    reach);
    }
    const float distance = glm::distance(view.eye, view.target);
    const Vec3 size = plan.bounds.Size();
    const float nearest = std::hypot(size.x, size.z) / 2;
    orbit.minDistance = source.minDistance.value_or(std::min(nearest, distance * NearestShare));
    orbit.maxDistance = source.maxDistance.value_or(
        std::max(distance, plan.indoor ? reach : distance * FarthestShare));
    orbit.maxPitch = source.maxPitch.value_or(SteepestPitch);
    orbit.minPitch =
        source.minPitch.value_or(LowestPitch(room, view.target, orbit.maxDistance, PitchOf(view)));
    return orbit;
}

/// The first of the directions tried from which nothing hides the anchor; the outward one if
/// every one is hidden.
Vec3 FlagEye(Vec3 anchor, Vec3 middle, float distance, const Room& room,
             const Modeller::RayScene& solids) {
    const Vec3 outward = anchor - middle;
    const float outwardYaw = std::hypot(outward.x, outward.z) > 0
                                 ? Engine::Degrees(std::atan2(outward.x, outward.z)) + 180
                                 : DefaultYaw;
    const auto eyeFrom = [&](float yaw, float pitch) {
        const Vec3 forward = Direction(yaw, pitch);
        return anchor - forward * std::min(distance, room.Reach(anchor, forward));
    };
    for (const float pitch : PitchesTried) {
        for (const float turn : TurnsTried) {
            const Vec3 eye = eyeFrom(outwardYaw + turn, pitch);
            if (glm::distance(eye, anchor) > AnchorSpare &&
                !Blocked(solids, eye, anchor, AnchorSpare))
                return eye;
        }
    }
    return eyeFrom(outwardYaw, FlagPitch);
}

Scenes::OrbitPlan FlagView(const Scenes::ExhibitPlan& plan, const ViewSource* source, Vec3 anchor,
                           const Modeller::Model& model, const Room& room,
                           const Modeller::RayScene& solids) {
    Scenes::OrbitPlan orbit;
    Scenes::ViewPlan& view = orbit.view;
    view.target = source && source->look ? PointIn(model, *source->look) : anchor;
    const float defaultDistance =
        glm::distance(plan.viewer.defaultView.view.eye, plan.viewer.defaultView.view.target);
    const float distance = std::max(defaultDistance * FlagShare, NearestFlagView);
    view.eye = source && source->at
                   ? PointIn(model, *source->at)
                   : FlagEye(view.target, plan.bounds.Center(), distance, room, solids);
    const float own = glm::distance(view.eye, view.target);
    orbit.minDistance = own * (1 - NearestShare);
    orbit.maxDistance = std::max(own, plan.viewer.defaultView.maxDistance);
    orbit.maxPitch = SteepestPitch;
    orbit.minPitch = LowestPitch(room, view.target, orbit.maxDistance, PitchOf(view));
    return orbit;
}

}  // namespace

void LayOutViewer(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const std::vector<ExhibitTexts>& texts, const Modeller::Model& model,
                  const Modeller::RayScene& solids) {
    const Room room = RoomOf(plan);
    plan.viewer.defaultView = DefaultView(plan, exhibit, model, room, plan.viewer.fieldOfView);
    auto anchor = plan.flags.begin();
    for (Scenes::ViewerFlagPlan& flag : plan.viewer.flags) {
        const auto given = std::ranges::find(exhibit.viewer.flags, flag.id,
                                             &std::pair<std::string, ViewSource>::first);
        const ViewSource* source = given == exhibit.viewer.flags.end() ? nullptr : &given->second;
        flag.view = FlagView(plan, source, (anchor++)->anchor, model, room, solids);
    }
    LayOutViewerLabels(plan.viewer, plan.flags, texts, exhibit.viewer);
}

}  // namespace Cooker
