#pragma once

#include "scenes/exhibits/exhibit_plan.h"

namespace Engine {
class Object;
}

namespace Scenes {

/// Where the level's robot appears on its first frame: the plan's spot, on the floor, turned as the
/// spot says.
void AddRobotSpawnPoint(Engine::Object& root, const SpotPlan& spot);

}  // namespace Scenes
