/*
 * Registers the workshop's room and, after it, one running scene for each machine. The room's
 * loader reads every file into one shared bundle, and the recipe builds from that bundle. The hall
 * comes first, because the stand and the bays are found as nodes below it. The hood and the sign
 * come next, then the game that takes them, and last the bays, which join the game's list of
 * models.
 */
#include "scenes/workshop/workshop_room_scene.h"

#include "engine/render/lighting.h"
#include "engine/system/log.h"
#include "game/core/app_scene.h"
#include "game/level/location_target.h"
#include "scenes/exhibits/level_files.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/workshop/assembly_bay.h"
#include "scenes/workshop/running_machine_scene.h"
#include "scenes/workshop/test_stand.h"
#include "scenes/workshop/workshop_game.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr const char* BayMarkingAddress = "props/workshop_bay_marking.glb";
constexpr const char* TestHoodAddress = "props/workshop_test_hood.glb";
/// The lamps hang from the ceiling, which is this far below the top of the room's bounds.
constexpr float CeilingDepth = 0.3f;

// What `ReadFiles` gathers for `BuildRoom`; the recipe holds it by shared pointer.
struct RoomFiles {
    LevelFiles level;
    WorkshopGameFiles game;
    std::vector<std::shared_ptr<const Model>> machines;  ///< In the order of the machines.
    std::shared_ptr<const Model> bayMarking;
    std::shared_ptr<const Model> testHood;
};

RoomFiles ReadFiles(AssetStore& store) {
    RoomFiles files{.level = LevelFiles::Read(store, WorkshopRoomPlanAddress)};
    files.game = WorkshopGameFiles::Read(store);
    // One model for each machine, in the table's order: `AddBays` pairs the two lists by index.
    for (const MachinePlan& machine : WorkshopMachines())
        files.machines.push_back(store.Get<Model>(machine.model));
    files.bayMarking = store.Get<Model>(BayMarkingAddress);
    files.testHood = store.Get<Model>(TestHoodAddress);
    return files;
}

// Gives the game one model for each machine whose place the hall has. The index counts machines,
// not bays: if `bay_francis` were missing, the reactor would still take `files.machines[2]`,
// though it would be the second entry in `gameModels`.
void AddBays(Object& root, Object& hall, const RoomFiles& files, Game::GameController& game) {
    Object& bays = root.AddChild("Bays");
    const auto& machines = WorkshopMachines();
    for (std::size_t i = 0; i < machines.size(); ++i) {
        const MachinePlan& machine = machines[i];
        const Object* place = FindBelow(hall, machine.BayNode());
        if (!place) {
            Log::Warning("Workshop: the hall has no place '{}'", machine.BayNode());
            continue;
        }
        game.gameModels.emplace_back(AddAssemblyBay(bays, place->WorldPose(), machine,
                                                    *files.machines[i], *files.bayMarking));
    }
}

void BuildRoom(Object& root, const RoomFiles& files, const std::string& gallerySceneName) {
    const ExhibitPlan& plan = *files.level.plan;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    // The lamps' height is taken from the top of the bounds: a top at 4 m puts them at 3.7 m.
    root.AddChild("Lighting").AddComponent<Lighting>().environment =
        Environment::Indoors(plan.wholeBounds, plan.wholeBounds.max.y - CeilingDepth);

    Object& hall = AddLevelModel(root, files.level, "Hall");
    AddLevelWays(root, files.level);
    AddWayBack(root, plan, gallerySceneName);

    // Both stay null when the hall has no stand. The game accepts that: its reveal and closing
    // timelines then have no hood track, and no sign is hidden.
    Object* hood = nullptr;
    Object* standPanel = nullptr;
    if (const Object* stand = FindBelow(hall, TestStandNode)) {
        const Vec3 top = stand->Position();
        hood = &root.AddChild("Test Stand Hood");
        // The hood stands on the floor under the stand's top, hence y = 0. This has to be set
        // before `AddWorkshopGame`, which reads the position as the raised end of the hood's
        // travel.
        hood->SetLocalPosition({top.x, 0, top.z});
        files.testHood->Place(*hood);
        // The call returns the canvas; its parent is the whole panel, so that switching the sign
        // off takes the post and the board with it.
        standPanel =
            AddTestStandPanel(root, top, "Workshop.TestStand", "Workshop.TestStandHint").Parent();
    }
    auto& game = AddWorkshopGame(root.AddChild("Assembly Game"), files.game, hood, standPanel);
    AddBays(root, hall, files, game);
}

}  // namespace

void AddWorkshopRoom(Catalogue& catalogue, const std::string& gallerySceneName) {
    catalogue.AddScene(WorkshopRoomLabel, [gallerySceneName](AssetStore& store) -> Recipe {
        // Shared, so that copies of the recipe refer to one set of files.
        auto files = std::make_shared<const RoomFiles>(ReadFiles(store));
        return
            [files, gallerySceneName](Object& root) { BuildRoom(root, *files, gallerySceneName); };
    });
    for (const MachinePlan& machine : WorkshopMachines())
        AddRunningMachineScene(catalogue, machine);
}

}  // namespace Scenes
