/*
 * Registers the viewer's scenes and splits an exhibit's load in two: the source reads its files
 * from the store, then hands back a recipe that builds the objects from them.
 */
#include "scenes/viewer/viewer_scenes.h"

#include "game/core/app_scene.h"
#include "scenes/gallery/gallery_plan.h"
#include "scenes/viewer/viewer_main.h"
#include "scenes/viewer/viewer_scene.h"

namespace Scenes {
namespace {

using namespace Engine;

Engine::SceneSource ViewerSource(const std::string& label) {
    return [label](AssetStore& store) -> Recipe {
        ViewerFiles files{.plan = store.Get<ExhibitPlan>("exhibits/" + label + "/plan.json")};
        // The plan has to come first, since it names the model and the collision files.
        files.model = store.Get<Model>(files.plan->model);
        files.collision = store.Get<CollisionMesh>(files.plan->collisionModel);
        files.flagPictures = {.plain = store.Get<Sprite>(ViewerFlagPictures::PlainPicture),
                              .scene = store.Get<Sprite>(ViewerFlagPictures::ScenePicture),
                              .selected = store.Get<Sprite>(ViewerFlagPictures::SelectedPicture)};
        // The recipe holds its own copies of the shared pointers, so the plan, model and collision
        // stay in memory until it has run.
        return [files](Object& root) { BuildViewerScene(root, files); };
    };
}

}  // namespace

void AddViewerScenes(Catalogue& catalogue, const Edition& edition) {
    catalogue.AddLightScene(Game::AppScene::MainScene,
                            [edition](Object& root) { BuildViewerMain(root, edition); });
    for (const GalleryTablePlan& table : GalleryPlan::Load().tables) {
        for (const std::string& label : table.exhibits)
            catalogue.AddScene(label, ViewerSource(label));
    }
}

}  // namespace Scenes
