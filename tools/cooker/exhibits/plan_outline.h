#pragma once

#include "cooker/exhibits/museum_index.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// The plan as far as the exhibit's sources alone tell: its keys, its flags' ids, targets and
/// speech, its moving parts, and the places that are given as [x, y, z]. Places that name a node,
/// the bounds, the table, the viewer, the labels and the pictures need the model (see
/// place_in_model.h); until then they keep their defaults.
Scenes::ExhibitPlan OutlinePlan(const ExhibitSource& exhibit, const MuseumIndex& museum);

/// The cooked folder of an exhibit's or a room's files, ending in "/".
std::string PlanFolder(const ExhibitSource& exhibit);

/// The string-table key of a location's name.
std::string LocationNameKey(const std::string& label, const std::string& location);

/// The clip that a flag's text is spoken from: its group is the exhibit, its name the flag.
std::string SpeechId(const std::string& label, const std::string& flag);

/// Degrees of yaw that face from one point toward another, in [0, 360).
float YawToward(Engine::Vec3 from, Engine::Vec3 to);

}  // namespace Cooker
