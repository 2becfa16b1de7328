#include "scenes/exhibits/plant_scene.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/app_scene.h"
#include "game/flags/flags3d_manager.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"
#include "game/level/pwr_reactor_hall.h"
#include "game/level/wind_turbine_level.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/exhibits/way_back.h"
#include "scenes/menus/scene_menu_locations.h"
#include "scenes/robot/robot_spawn_point.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Indoors, the sun's shadows come only from what stands above the exhibit's own top.
constexpr float CeilingAboveTop = 0.5f;
/// The node of the full-size copy that carries the surroundings: for an indoor plant, its hall.
constexpr std::string_view HallNode = "surroundings";

void AddLighting(Object& root, const ExhibitPlan& plan) {
    auto& lighting = root.AddChild("Lighting").AddComponent<Lighting>();
    lighting.environment =
        plan.indoor ? Environment::Indoors(plan.wholeBounds, plan.bounds.max.y + CeilingAboveTop)
                    : Environment::Outdoors(plan.wholeBounds);
}

/// Indoors the sun stands for the hall's even light, so the hall's own walls cast no shadow of
/// it: only the machine does, onto the floor.
void KeepHallShadeless(Object& model) {
    Object* hall = FindBelow(model, HallNode);
    if (!hall) return;
    for (MeshRenderer* renderer : hall->GetComponentsInChildren<MeshRenderer>())
        renderer->castsShadows = false;
}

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
    AddLighting(root, plan);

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
