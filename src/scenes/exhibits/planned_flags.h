#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/level/moving_part.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Scenes {

/// A flag configuration below `parent` for each planned flag, in `parent`'s space. The labels
/// face along +z of `parent` unless `viewers` is given: then each faces away from the nearest.
void AddPlannedFlags(Engine::Object& parent, const std::vector<FlagPlan>& flags,
                     const std::vector<Engine::Vec3>& viewers = {});

/// The first object below `parent` of that name, depth first.
Engine::Object* FindBelow(Engine::Object& parent, std::string_view name);

/// The way a part moves for its plan's kind of motion.
Game::MovingPart::Motion MotionOf(MotionPlan::Kind kind);

/// Moves each node of `model` that the plan moves. A node that the copy lacks is passed over.
void AddMovingParts(Engine::Object& model, const std::vector<MotionPlan>& motions);

}  // namespace Scenes
