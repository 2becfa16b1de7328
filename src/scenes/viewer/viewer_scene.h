#pragma once

#include <memory>

#include "engine/physics/collision_mesh.h"
#include "engine/render/model.h"
#include "scenes/exhibits/exhibit_plan.h"
#include "scenes/viewer/viewer_flags.h"

namespace Scenes {

/// What an exhibit's viewer scene is made of, read on a worker before it is built.
struct ViewerFiles {
    std::shared_ptr<const ExhibitPlan> plan;
    std::shared_ptr<const Engine::Model> model;
    std::shared_ptr<const Engine::CollisionMesh> collision;
    ViewerFlagPictures flagPictures;
};

/// The layer of the colliders that hide the viewer's flags and stop its camera.
inline constexpr const char* ColliderModelLayer = "Collider Model";

/// An exhibit in the mouse and touch viewer: its full-size model under its light and sky, its
/// collision on the layer "Collider Model", the scene's data, a camera target for the default
/// view and one for each flag, a flag point in front of each flag's anchor, the scene camera with
/// its orbit and flights, and the flags on a screen canvas over the view.
void BuildViewerScene(Engine::Object& root, const ViewerFiles& files);

}  // namespace Scenes
