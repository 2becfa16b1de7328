#include "scenes/viewer/viewer_animations.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/timeline/director.h"
#include "engine/timeline/look_track.h"
#include "scenes/exhibits/planned_flags.h"
#include "viewer/animations/moving_part_track.h"
#include "viewer/animations/scene_animation.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/subtitles/subtitles_track.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Seconds of the two loops. Each part makes a whole number of periods in it, so that the wrap
/// back to 0 shows no jump; over a minute that changes no speed by more than a few hundredths.
constexpr double LoopLength = 60;
constexpr const char* MovingLoopId = "moving";
constexpr const char* StillLoopId = "still";
/// Above the scene camera, which the tour hides meanwhile.
constexpr int TourCameraPriority = 1;
/// A flight whose straight line passes nearer the exhibit's middle than this share of its ends'
/// distances goes round, by a point as far out as the farther end.
constexpr float CuttingIn = 0.9f;

/// `loopLength` 0 keeps each part's own period.
void AddMovingParts(Timeline& timeline, Object& model, const std::vector<MotionPlan>& motions,
                    double loopLength) {
    for (const MotionPlan& plan : motions) {
        Object* node = FindBelow(model, plan.node);
        if (!node || plan.period <= 0) continue;
        auto& track = timeline.AddTrack<Viewer::MovingPartTrack>(*node);
        track.motion = MotionOf(plan.kind);
        track.axis = plan.axis;
        track.amount = plan.amount;
        track.phase = plan.phase;
        track.period = plan.period;
        if (loopLength > 0) {
            const double periods = std::max(1.0, std::round(loopLength / plan.period));
            track.period = static_cast<float>(loopLength / periods);
        }
    }
}

Viewer::SceneAnimation& AddAnimation(Object& parent, const std::string& name,
                                     std::shared_ptr<const Timeline> timeline) {
    Object& object = parent.AddChild(name);
    object.AddComponent<Director>().timeline = std::move(timeline);
    return object.AddComponent<Viewer::SceneAnimation>();
}

void AddLoops(Object& animations, Object& model, const ExhibitPlan& plan) {
    auto moving = std::make_shared<Timeline>();
    moving->minimumDuration = LoopLength;
    AddMovingParts(*moving, model, plan.motions, LoopLength);
    auto& movingLoop = AddAnimation(animations, "Moving Loop", std::move(moving));
    movingLoop.animationId = MovingLoopId;
    movingLoop.loop = movingLoop.playOnAwake = true;

    auto still = std::make_shared<Timeline>();
    still->minimumDuration = LoopLength;
    auto& stillLoop = AddAnimation(animations, "Still Loop", std::move(still));
    stillLoop.animationId = StillLoopId;
    stillLoop.loop = true;
}

/// Keys a point on the way from one stop to the next when the straight way would cut into the
/// exhibit; says whether it did.
bool KeyDetour(LookTrack& track, const TourStopPlan& from, const TourStopPlan& to, Vec3 middle) {
    const Vec3 a = from.view.eye, b = to.view.eye;
    const float nearer = std::min(glm::length(a - middle), glm::length(b - middle));
    const float farther = std::max(glm::length(a - middle), glm::length(b - middle));
    const Vec3 out = (a + b) / 2.0f - middle;
    if (glm::length(out) >= CuttingIn * nearer) return false;
    const Vec3 away = glm::length(out) > 0 ? glm::normalize(out) : Axis::Up;
    Vec3 round = middle + away * farther;
    round.y = std::max(round.y, std::min(a.y, b.y));
    track.eye.Key((from.leave + to.arrive) / 2.0, round, Approach::Linear);
    return true;
}

void KeyTour(LookTrack& track, const ExhibitPlan& plan) {
    const std::vector<TourStopPlan>& stops = plan.viewer.tour;
    const Vec3 middle = plan.bounds.Center();
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const TourStopPlan& stop = stops[i];
        const bool detour = i > 0 && KeyDetour(track, stops[i - 1], stop, middle);
        track.eye.Key(stop.arrive, stop.view.eye, detour ? Approach::Linear : Approach::Smooth);
        track.eye.Key(stop.leave, stop.view.eye);
        track.focus.Key(stop.arrive, stop.view.target);
        track.focus.Key(stop.leave, stop.view.target);
    }
}

void AddTour(Object& animations, Object& model, const ExhibitPlan& plan) {
    if (plan.viewer.tour.empty()) return;
    Object& object = animations.AddChild("Tour");
    Object& camera = object.AddChild("Tour Camera");
    auto& lens = camera.AddComponent<Camera>();
    lens.fieldOfView = plan.viewer.fieldOfView;
    lens.priority = TourCameraPriority;

    auto timeline = std::make_shared<Timeline>();
    timeline->minimumDuration = plan.viewer.tour.back().leave;
    KeyTour(timeline->AddTrack<LookTrack>(camera), plan);
    auto& subtitles = timeline->AddTrack<Viewer::SubtitlesTrack>();
    for (const SubtitlePlan& line : plan.viewer.subtitles) {
        subtitles.AddClip({.start = line.start, .duration = line.duration}, {{line.key}});
    }
    AddMovingParts(*timeline, model, plan.motions, 0);

    object.AddComponent<Director>().timeline = std::move(timeline);
    auto& tour = object.AddComponent<Viewer::SceneAnimation>();
    tour.animationId = ViewerPlan::TourId;
    tour.hideMainCamera = true;
    tour.animationObjects = {camera};
}

}  // namespace

void AddViewerAnimations(Object& root, Object& model, const ExhibitPlan& plan) {
    Object& animations = root.AddChild("Animations");
    animations.AddComponent<Viewer::SceneAnimationsManager>();
    AddLoops(animations, model, plan);
    AddTour(animations, model, plan);
}

}  // namespace Scenes
