#pragma once

#include "engine/render/model.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Scenes {

/// An exhibit's table scene: its gallery model, the table's copy placed on the table's top, the
/// parts that move, and the table's flags.
void BuildTableScene(Engine::Object& root, const ExhibitPlan& plan, const Engine::Model& copy);

}  // namespace Scenes
