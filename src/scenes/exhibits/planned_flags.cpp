/*
 * Turns the flags and motions of an exhibit's plan into scene objects and components. Each flag
 * plan becomes an anchor with a Flag3DConfig and a separate label pivot, turned by FacingAway;
 * each motion plan is matched by name to a node through FindBelow and given a MovingPart. The
 * model's nodes must therefore exist before AddMovingParts runs.
 */
#include "scenes/exhibits/planned_flags.h"

#include <algorithm>

#include "game/flags/flag3d_config.h"
#include "game/level/moving_part.h"
#include "scenes/flags/flag_template.h"

namespace Scenes {
namespace {

using namespace Engine;

/// A label no smaller than this, in metres of text, whatever the plan says.
constexpr float MinTextSize = 0.005f;

// A yaw that turns +z along the level direction from the nearest viewer to the label: a viewer at
// the origin and a label at (2, 1, 0) give atan2(2, 0), 90 degrees. A label straight above its
// viewer has no such direction and stays unturned.
Quat FacingAway(Vec3 label, const std::vector<Vec3>& viewers) {
    if (viewers.empty()) return NoRotation;
    const auto nearest = std::ranges::min_element(
        viewers, {}, [&](Vec3 viewer) { return glm::distance(viewer, label); });
    Vec3 away = label - *nearest;
    away.y = 0;
    return glm::length(away) > 0 ? Yaw(Degrees(std::atan2(away.x, away.z))) : NoRotation;
}

}  // namespace

Game::MovingPart::Motion MotionOf(MotionPlan::Kind kind) {
    switch (kind) {
    case MotionPlan::Kind::Spin: return Game::MovingPart::Motion::Spin;
    case MotionPlan::Kind::Swing: return Game::MovingPart::Motion::Swing;
    case MotionPlan::Kind::Slide: break;
    }
    return Game::MovingPart::Motion::Slide;
}

Object* FindBelow(Object& parent, std::string_view name) {
    // A child is tested before its own descendants, and its whole subtree before the next sibling;
    // `parent` itself is not tested.
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) return child.get();
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

void AddPlannedFlags(Object& parent, const std::vector<FlagPlan>& flags,
                     const std::vector<Vec3>& viewers) {
    for (const FlagPlan& plan : flags) {
        Object& anchor = parent.AddChild("Flag " + plan.id);
        anchor.SetLocalPosition(plan.anchor);
        auto& config = anchor.AddComponent<Game::Flag3DConfig>();
        config.labelId = plan.id;
        config.sceneName = plan.sceneName;
        config.modelName = plan.modelName;
        config.robotAudioId = plan.speechId;
        config.pivotAligment = Game::Flag3DPivotAligment::BottomCenter;
        // A textSize of 0.05 gives scale 0.5; zero or a negative one is raised to 0.005, scale
        // 0.05, so the scale stays positive.
        config.scale = std::max(plan.textSize, MinTextSize) / FlagTextSize;
        // The pivot is a sibling, so that it keeps its place when the anchor's object moves.
        Object& pivot = parent.AddChild("Label " + plan.id);
        pivot.SetLocalPose({plan.label, FacingAway(plan.label, viewers)});
        config.labelPivot = pivot;
    }
}

void AddMovingParts(Object& model, const std::vector<MotionPlan>& motions) {
    for (const MotionPlan& plan : motions) {
        Object* node = FindBelow(model, plan.node);
        if (!node) continue;
        auto& part = node->AddComponent<Game::MovingPart>();
        part.motion = MotionOf(plan.kind);
        part.axis = plan.axis;
        part.amount = plan.amount;
        part.period = plan.period;
        part.phase = plan.phase;
    }
}

}  // namespace Scenes
