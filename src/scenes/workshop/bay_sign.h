#pragma once

#include "engine/math/pose.h"
#include "engine/scene/object.h"
#include "scenes/workshop/workshop_machines.h"

namespace Scenes {

/// A board on two posts behind a bay's main table with the machine's name, big enough to read from
/// the workshop's door. It is the machine's `GameModelButton`: the laser resting on it fills a bar
/// along its foot and starts the game, and it grows while the laser is on it. `bay` is as for
/// `AddAssemblyBay`.
void AddBaySign(Engine::Object& root, const Engine::Pose& bay, const MachinePlan& plan);

}  // namespace Scenes
