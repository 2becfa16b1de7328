#pragma once

#include "engine/assets/catalogue.h"
#include "scenes/workshop/workshop_machines.h"

namespace Scenes {

/// Puts the scene of the machine at work into the catalogue, as `plan.RunningSceneLabel()`: the
/// whole machine on the workshop's test stand with its parts moving, and a panel beside it that
/// says what it does, with a button that ends the run. Its root object carries the `ModelScene`,
/// and the workshop's game loads it beside the room while the machine is put together.
void AddRunningMachineScene(Engine::Catalogue& catalogue, const MachinePlan& plan);

}  // namespace Scenes
