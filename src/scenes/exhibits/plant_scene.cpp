#include "scenes/exhibits/plant_scene.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/mesh_collider.h"
#include "game/core/app_scene.h"
#include "game/flags/flags3d_manager.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"
#include "game/level/pwr_reactor_hall.h"
#include "game/level/wind_turbine_level.h"
#include "scenes/exhibits/exhibit_lighting.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/exhibits/way_back.h"
#include "scenes/menus/scene_menu_locations.h"
#include "scenes/robot/robot_spawn_point.h"

namespace Scenes {
namespace {

using namespace Engine;

std::vector<Vec3> Eyes(const ExhibitPlan& plan) {
    std::vector<Vec3> eyes;
    for (const LocationPlan& location : plan.locations) eyes.push_back(location.view.eye);
    return eyes;
}

void AddLevelScript(Object& root, const PlantFiles& files) {
    switch (files.plan->levelScript) {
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
    const ExhibitPlan& plan = *files.plan;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    AddExhibitLighting(root, plan);

    Object& model = root.AddChild(plan.label);
    files.model->Place(model);
    AddMovingParts(model, plan.motions);
    if (plan.indoor) KeepHallShadeless(model);

    Object& solid = root.AddChild("Collision");
    solid.SetLayer(Layer::Named("Solid"));
    solid.AddComponent<MeshCollider>().mesh = files.collision;
    solid.AddComponent<NavMeshSurface>().mesh = files.navigation;

    Object& flags = root.AddChild("Flags");
    flags.AddComponent<Game::Flags3DManager>().showFlagsOnStart = true;
    AddPlannedFlags(flags, plan.flags, Eyes(plan));

    AddLocations(root, *files.plan, files.locationPictures);
    root.AddChild("Teleport Detector").AddComponent<Game::PlayerTeleportDetector>();
    Object& wayBack = root.AddChild("Way Back");
    wayBack.SetLocalPose({plan.exit.position, Yaw(plan.exit.yaw)});
    BuildWayBack(wayBack, gallerySceneName);

    AddRobotSpawnPoint(root, plan.robot);
    AddLevelScript(root, files);
}

}  // namespace Scenes
