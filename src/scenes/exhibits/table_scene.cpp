/*
 * Builds an exhibit's table scene from its plan and an already loaded model.
 */
#include "scenes/exhibits/table_scene.h"

#include "game/flags/flags3d_manager.h"
#include "game/gallery/gallery_model.h"
#include "scenes/exhibits/planned_flags.h"

namespace Scenes {

void BuildTableScene(Engine::Object& root, const ExhibitPlan& plan, const Engine::Model& copy) {
    Engine::Object& model = root.AddChild(plan.label);
    model.AddComponent<Game::Flags3DManager>();
    model.AddComponent<Game::GalleryModel>();
    Engine::Object& placed = model.AddChild("Copy");
    placed.SetLocalPosition(plan.table.offset);
    placed.SetLocalScale(plan.table.scale);
    copy.Place(placed);
    AddMovingParts(placed, plan.motions);
    // The flags hang from `model`, not `placed`, so the copy's offset and scale do not apply to
    // them.
    AddPlannedFlags(model, plan.table.flags);
}

}  // namespace Scenes
