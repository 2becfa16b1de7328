#include "scenes/lab/lab_scene.h"

#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "game/core/app_scene.h"
#include "game/devel/lab_markers.h"
#include "game/flags/robot_audio_address.h"
#include "game/player/enable_controller_ray_interactors.h"
#include "scenes/exhibits/level_files.h"
#include "scenes/lab/lab_stations.h"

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
    LevelFiles level;
    std::shared_ptr<AudioClip> robotSpeech;
};

RoomFiles ReadFiles(AssetStore& store, const std::string& locale) {
    RoomFiles files{.level = LevelFiles::Read(store, LabRoomPlanAddress)};
    if (const auto address = Game::RobotAudioAddress(locale, RobotSpeechId)) {
        files.robotSpeech = store.Get<AudioClip>(*address);
    }
    return files;
}

void BuildRoom(Object& root, const RoomFiles& files, const std::string& gallerySceneName,
               const std::string& productSite) {
    const ExhibitPlan& plan = *files.level.plan;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    root.AddChild("Lab Level").AddComponent<Game::LabLevel>();
    Environment environment =
        Environment::Indoors(plan.wholeBounds, plan.wholeBounds.max.y - CeilingDepth);
    environment.shadowStrength = ShadowStrength;
    root.AddChild("Lighting").AddComponent<Lighting>().environment = environment;

    Object& hall = AddLevelModel(root, files.level, "Hall");
    hall.AddComponent<Game::mesh>();
    AddLevelWays(root, files.level);
    AddWayBack(root, plan, gallerySceneName);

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
