/*
 * Assembles a plant's full-size scene from files already read. BuildPlantScene places the model
 * before the motions and shading that work on it, hangs the planned flags under one manager, then
 * adds the ways, the way back and the level script. The locations' eye points reach the flags
 * through Eyes, so that the labels turn by them.
 */
#include "scenes/exhibits/plant_scene.h"

#include "game/core/app_scene.h"
#include "game/flags/flags3d_manager.h"
#include "game/level/pwr_reactor_hall.h"
#include "game/level/wind_turbine_level.h"
#include "scenes/exhibits/exhibit_lighting.h"
#include "scenes/exhibits/planned_flags.h"

namespace Scenes {
namespace {

using namespace Engine;

std::vector<Vec3> Eyes(const ExhibitPlan& plan) {
    std::vector<Vec3> eyes;
    for (const LocationPlan& location : plan.locations) eyes.push_back(location.view.eye);
    return eyes;
}

void AddLevelScript(Object& root, const PlantFiles& files) {
    switch (files.level.plan->levelScript) {
    case LevelScript::None: return;
    case LevelScript::WindTurbine:
        root.AddChild("Wind Turbine Level").AddComponent<Game::WindTurbineLevel>().robotItsWindy =
            files.remark;
        return;
    case LevelScript::PwrReactorHall:
        root.AddChild("Pwr Reactor Hall").AddComponent<Game::PwrReactorHall>().robotSpeech =
            files.remark;
        return;
    }
}

}  // namespace

void BuildPlantScene(Object& root, const PlantFiles& files, const std::string& gallerySceneName) {
    const ExhibitPlan& plan = *files.level.plan;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    AddExhibitLighting(root, plan);

    Object& model = AddLevelModel(root, files.level, plan.label);
    AddMovingParts(model, plan.motions);
    if (plan.indoor) KeepHallShadeless(model);

    Object& flags = root.AddChild("Flags");
    flags.AddComponent<Game::Flags3DManager>().showFlagsOnStart = true;
    // `Flags` is given no pose of its own, so anchors, labels and eyes are taken in root's space.
    // A plan without locations gives no eyes, and its labels keep no rotation.
    AddPlannedFlags(flags, plan.flags, Eyes(plan));

    AddLevelWays(root, files.level);
    AddWayBack(root, plan, gallerySceneName);
    AddLevelScript(root, files);
}

}  // namespace Scenes
