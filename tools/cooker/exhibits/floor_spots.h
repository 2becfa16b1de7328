#pragma once

#include "cooker/exhibits/solid_rays.h"
#include "cooker/exhibits/walkable_floor.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

struct ExhibitSource;

/// Puts each location on the walkable floor: `[x, z]` on the highest floor there, and a point on
/// the floor within a metre above or below it, with the view of its picture above it. Gives the
/// robot and the way back their spots near the start unless the exhibit names them, and turns
/// both toward the start. Throws a Mistake at a location without floor, and at the exhibit's
/// start when there is no room beside it.
void StandOnFloor(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const WalkableFloor& floor, const Modeller::RayScene& solids);

}  // namespace Cooker
