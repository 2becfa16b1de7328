#pragma once

#include "engine/scene/object.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Scenes {

/// The exhibit's light: the sun and sky out of doors, or a hall's even light from high above.
void AddExhibitLighting(Engine::Object& root, const ExhibitPlan& plan);

/// Indoors the sun stands for the hall's even light, so the hall's own walls cast no shadow of
/// it: only the machine does, onto the floor. `model` is the placed full-size copy.
void KeepHallShadeless(Engine::Object& model);

}  // namespace Scenes
