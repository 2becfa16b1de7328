/*
 * Registers a table scene and a full-size scene for each exhibit in the gallery. Loading has two
 * stages: a source reads the files from the store and returns a recipe, and the recipe builds the
 * objects from what was read. Registering reads nothing.
 */
#include "scenes/exhibits/exhibit_scenes.h"

#include "engine/render/model.h"
#include "game/flags/robot_audio_address.h"
#include "scenes/exhibits/plant_scene.h"
#include "scenes/exhibits/table_scene.h"

namespace Scenes {
namespace {

using namespace Engine;

std::string PlanAddress(const std::string& label) { return "exhibits/" + label + "/plan.json"; }

// The label is captured by value, since the source runs long after the caller's string may be
// gone. The recipe shares ownership of the plan and model, which keeps them alive until it is
// built.
SceneSource TableSource(const std::string& label) {
    return [label](AssetStore& store) -> Recipe {
        auto plan = store.Get<ExhibitPlan>(PlanAddress(label));
        auto copy = store.Get<Model>(plan->tableModel);
        return [plan, copy](Object& root) { BuildTableScene(root, *plan, *copy); };
    };
}

SceneSource PlantSource(const std::string& label, const std::string& gallerySceneName,
                        const std::string& locale) {
    return [label, gallerySceneName, locale](AssetStore& store) -> Recipe {
        PlantFiles files{.level = LevelFiles::Read(store, PlanAddress(label))};
        // Without an address for the remark, no clip is loaded and `files.remark` stays as it was
        // initialised.
        if (const auto remark = Game::RobotAudioAddress(locale, files.level.plan->remarkSpeechId)) {
            files.remark = store.Get<AudioClip>(*remark);
        }
        return [files, gallerySceneName](Object& root) {
            BuildPlantScene(root, files, gallerySceneName);
        };
    };
}

}  // namespace

void AddExhibitScenes(Catalogue& catalogue, const GalleryPlan& gallery,
                      const std::string& gallerySceneName, const std::string& locale) {
    for (const GalleryTablePlan& table : gallery.tables) {
        for (const std::string& label : table.exhibits) {
            // For a label "mill" this adds "mill_small" and then "mill", both reading
            // exhibits/mill/plan.json.
            catalogue.AddScene(TableSceneLabel(label), TableSource(label));
            catalogue.AddScene(label, PlantSource(label, gallerySceneName, locale));
        }
    }
}

}  // namespace Scenes
