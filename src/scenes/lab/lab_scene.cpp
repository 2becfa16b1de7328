#include "scenes/lab/lab_scene.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/lighting.h"
#include "game/core/app_scene.h"
#include "game/devel/lab_markers.h"
#include "game/flags/robot_audio_address.h"
#include "game/level/player_teleport_detector.h"
#include "game/player/enable_controller_ray_interactors.h"
#include "scenes/exhibits/exhibit_plan.h"
#include "scenes/exhibits/way_back.h"
#include "scenes/lab/lab_stations.h"
#include "scenes/menus/scene_menu_locations.h"
#include "scenes/robot/robot_files.h"
#include "scenes/robot/robot_spawn_point.h"

namespace Scenes {
namespace {

using namespace Engine;

/// What the robot says when the lab opens: its greeting from the gallery's tour.
constexpr const char* RobotSpeechId = "tutorial.greeting";
/// The lamps hang from the ceiling, which is this far below the top of the room's bounds.
constexpr float CeilingDepth = 0.3f;
/// The room has no windows: the light from above only hints at what stands on the floor.
constexpr float ShadowStrength = 0.4f;

struct RoomFiles {
    std::shared_ptr<const ExhibitPlan> plan;
    std::shared_ptr<const Model> model;
    std::shared_ptr<const CollisionMesh> collision;
    std::shared_ptr<const NavMesh> navigation;
    RobotFiles robot;
    std::vector<SpritePtr> locationPictures;
    std::shared_ptr<AudioClip> robotSpeech;
};

RoomFiles ReadFiles(AssetStore& store, const std::string& locale) {
    RoomFiles files{.plan = store.Get<ExhibitPlan>(LabRoomPlanAddress)};
    files.model = store.Get<Model>(files.plan->model);
    files.collision = store.Get<CollisionMesh>(files.plan->collisionModel);
    files.navigation = store.Get<NavMesh>(files.plan->navigation);
    files.robot = RobotFiles::Read(store);
    files.locationPictures = ReadLocationPictures(store, *files.plan);
    if (const auto address = Game::RobotAudioAddress(locale, RobotSpeechId)) {
        files.robotSpeech = store.Get<AudioClip>(*address);
    }
    return files;
}

void BuildRoom(Object& root, const RoomFiles& files, const std::string& gallerySceneName,
               const std::string& productSite) {
    const ExhibitPlan& plan = *files.plan;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    root.AddChild("Lab Level").AddComponent<Game::LabLevel>();
    Environment environment =
        Environment::Indoors(plan.wholeBounds, plan.wholeBounds.max.y - CeilingDepth);
    environment.shadowStrength = ShadowStrength;
    root.AddChild("Lighting").AddComponent<Lighting>().environment = environment;

    Object& hall = root.AddChild("Hall");
    files.model->Place(hall);
    hall.AddComponent<Game::mesh>();
    Object& solid = root.AddChild("Collision");
    solid.SetLayer(Layer::Named("Solid"));
    solid.AddComponent<MeshCollider>().mesh = files.collision;
    solid.AddComponent<NavMeshSurface>().mesh = files.navigation;

    AddLocations(root, plan, files.locationPictures);
    root.AddChild("Teleport Detector").AddComponent<Game::PlayerTeleportDetector>();
    Object& wayBack = root.AddChild("Way Back");
    wayBack.SetLocalPose({plan.exit.position, Yaw(plan.exit.yaw)});
    BuildWayBack(wayBack, gallerySceneName);
    AddRobotSpawnPoint(root, plan.robot);

    // Every panel here is worked with a ray, so the controllers' rays stay on in the whole room.
    Object& rayArea = root.AddChild("Ray Area");
    auto& volume = rayArea.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = plan.wholeBounds.Center();
    volume.size = plan.wholeBounds.Size();
    rayArea.AddComponent<Game::EnableControllerRayInteractors>();

    AddBenchStations(root, hall);
    AddFloatingThings(root, hall);
    AddWallPanels(root, hall, files.robotSpeech, productSite);
}

}  // namespace

void AddLabRoom(Catalogue& catalogue, const std::string& gallerySceneName, const Edition& edition) {
    catalogue.AddScene(LabSceneLabel, [gallerySceneName, edition](AssetStore& store) -> Recipe {
        auto files = std::make_shared<const RoomFiles>(ReadFiles(store, edition.locale));
        return [files, gallerySceneName, site = edition.settings.productSite](Object& root) {
            BuildRoom(root, *files, gallerySceneName, site);
        };
    });
}

}  // namespace Scenes
