/*
 * Loads what a walkable level needs and builds the parts that such levels share. Read comes first
 * and gathers everything; the other functions only add objects below the root, so a level can
 * combine them with parts of its own.
 */
#include "scenes/exhibits/level_files.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/mesh_collider.h"
#include "game/level/location_target.h"
#include "game/level/player_teleport_detector.h"
#include "scenes/exhibits/way_back.h"
#include "scenes/menus/scene_menu_locations.h"
#include "scenes/robot/robot_spawn_point.h"

namespace Scenes {

using namespace Engine;

LevelFiles LevelFiles::Read(AssetStore& store, const std::string& planAddress) {
    // The plan has to be read first, as it holds the addresses of the files that follow.
    LevelFiles files{.plan = store.Get<ExhibitPlan>(planAddress)};
    files.model = store.Get<Model>(files.plan->model);
    files.collision = store.Get<CollisionMesh>(files.plan->collisionModel);
    files.navigation = store.Get<NavMesh>(files.plan->navigation);
    files.robot = RobotFiles::Read(store);
    files.locationPictures = ReadLocationPictures(store, *files.plan);
    return files;
}

Object& AddLevelModel(Object& root, const LevelFiles& files, const std::string& name) {
    Object& model = root.AddChild(name);
    files.model->Place(model);
    // The collision object is a sibling of the model and both keep the root's space. Moving the
    // returned model alone would part what is seen from what stops visitors.
    Object& solid = root.AddChild("Collision");
    solid.SetLayer(Layer::Named("Solid"));
    solid.AddComponent<MeshCollider>().mesh = files.collision;
    solid.AddComponent<NavMeshSurface>().mesh = files.navigation;
    return model;
}

std::vector<Ref<Game::LocationTarget>> AddLevelWays(Object& root, const LevelFiles& files) {
    auto locations = AddLocations(root, *files.plan, files.locationPictures);
    root.AddChild("Teleport Detector").AddComponent<Game::PlayerTeleportDetector>();
    AddRobotSpawnPoint(root, files.plan->robot);
    return locations;
}

// Takes the plan alone, as no loaded file is needed. The exit is posed relative to the root, and
// its contents are built below that pose.
void AddWayBack(Object& root, const ExhibitPlan& plan, const std::string& sceneName) {
    Object& wayBack = root.AddChild("Way Back");
    wayBack.SetLocalPose({plan.exit.position, Yaw(plan.exit.yaw)});
    BuildWayBack(wayBack, sceneName);
}

}  // namespace Scenes
