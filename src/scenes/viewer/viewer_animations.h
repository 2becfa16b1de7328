#pragma once

#include "engine/scene/object.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Scenes {

/// The exhibit's animations in the viewer, under "Animations": "Moving Loop", its moving parts at
/// work, which plays from the start; "Still Loop", in which nothing moves; and "Tour", the camera
/// tour through the flags' views with its own camera and its subtitles, for the host to play.
/// Their manager stands on "Animations"; the parts are found below `model`.
void AddViewerAnimations(Engine::Object& root, Engine::Object& model, const ExhibitPlan& plan);

}  // namespace Scenes
