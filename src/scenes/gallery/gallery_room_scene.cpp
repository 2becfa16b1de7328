/*
 * Registers the gallery room and builds it in two stages. The catalogue's loader reads the hall,
 * table looks, icons and tutorial into RoomFiles; the recipe it returns turns those files into
 * objects. BuildRoom places the hall early, because the tables and the poster take their places
 * from its named nodes, and it fills one GalleryRoom with the location targets and the table
 * menus.
 */
#include "scenes/gallery/gallery_room_scene.h"

#include "engine/render/lighting.h"
#include "engine/system/log.h"
#include "game/core/app_scene.h"
#include "game/flags/flags3d_managers_distance_switcher.h"
#include "game/gallery/gallery_room.h"
#include "game/level/location_target.h"
#include "game/robot/robot_location.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"
#include "scenes/exhibits/level_files.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/gallery/gallery_table_stand.h"
#include "scenes/gallery/lab_button.h"
#include "scenes/gallery/workshop_door.h"
#include "scenes/menus/about_poster.h"
#include "scenes/tutorial/gallery_tutorial.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr const char* PlanAddress = "rooms/gallery_room/plan.json";
constexpr const char* TableBase = "props/gallery_table_base.glb";
constexpr const char* TableTop = "props/gallery_table_top.glb";
/// The sun shines through the roof, which is this deep at most, and not through the walls.
constexpr float RoofDepth = 1.0f;

// `icons` runs parallel to the gallery's tables and their exhibits, so `icons[i][j]` belongs to
// exhibit j of table i.
struct RoomFiles {
    LevelFiles level;
    TableLooks table;
    std::vector<std::vector<SpritePtr>> icons;  ///< For each table, for each of its exhibits.
    TutorialFiles tutorial;
};

/// An exhibit's icon, or none with a warning, so that one bad exhibit leaves the others' buttons.
SpritePtr IconOf(AssetStore& store, const std::string& label) {
    // The plan and the sprite are both read inside the try, so an exception from either ends in a
    // null icon.
    try {
        const auto plan = store.Get<ExhibitPlan>("exhibits/" + label + "/plan.json");
        return store.Get<Sprite>(plan->icon);
    } catch (const std::exception& error) {
        Log::Warning("GalleryRoom: no icon for '{}': {}", label, error.what());
        return nullptr;
    }
}

RoomFiles ReadFiles(AssetStore& store, const GalleryPlan& gallery, const std::string& locale) {
    RoomFiles files{.level = LevelFiles::Read(store, PlanAddress)};
    files.table = {store.Get<Model>(TableBase), store.Get<Model>(TableTop)};
    files.tutorial = ReadGalleryTutorialFiles(store, locale);
    for (const GalleryTablePlan& table : gallery.tables) {
        auto& icons = files.icons.emplace_back();
        // A null icon is stored as well; leaving it out would shift the later icons onto the wrong
        // exhibits.
        for (const std::string& label : table.exhibits) icons.push_back(IconOf(store, label));
    }
    return files;
}

void AddTables(Object& root, Object& hall, const GalleryPlan& gallery, const RoomFiles& files,
               Game::GalleryRoom& room) {
    for (std::size_t i = 0; i < gallery.tables.size(); ++i) {
        const GalleryTablePlan& plan = gallery.tables[i];
        const Object* place = FindBelow(hall, "table_" + plan.id);
        if (!place) {
            Log::Warning("GalleryRoom: the hall has no place 'table_{}'", plan.id);
            // The loop index still moves on, so `files.icons[i]` keeps matching its table;
            // `room.tableMenus` then ends up shorter than `gallery.tables`.
            continue;
        }
        Object& table = root.AddChild("Table " + plan.id);
        // The world pose, because the place may sit deep inside the hall, while the table hangs
        // directly from root.
        table.SetWorldPose(place->WorldPose());
        room.tableMenus.emplace_back(BuildGalleryTable(table, plan, files.table, files.icons[i]));
    }
}

void BuildRoom(Object& root, const RoomFiles& files, const GalleryPlan& gallery,
               const Edition& edition) {
    const ExhibitPlan& plan = *files.level.plan;
    root.AddChild("AppScene").AddComponent<Game::AppScene>();
    // With bounds that reach up to y = 4, the second argument is 3.
    root.AddChild("Lighting").AddComponent<Lighting>().environment =
        Environment::Indoors(plan.wholeBounds, plan.wholeBounds.max.y - RoofDepth);

    Object& hall = AddLevelModel(root, files.level, "Hall");

    Object& controller = root.AddChild("Gallery Room");
    auto& room = controller.AddComponent<Game::GalleryRoom>();
    controller.AddComponent<Game::FLags3DManagersDistanceSwitcher>();
    room.locationTargets = AddLevelWays(root, files.level);
    AddTables(root, hall, gallery, files, room);

    if (const Object* place = FindBelow(hall, "about_poster")) {
        Object& poster = root.AddChild("About Poster");
        poster.SetWorldPose(place->WorldPose());
        BuildAboutPoster(poster, edition.settings.productSite, edition.settings.makerSite);
    }
    AddLabButton(root, hall, room);
    AddWorkshopDoor(root, hall);
    // front() below needs at least one location; without any, the room gets neither the tutorial
    // nor its activator.
    if (!plan.locations.empty()) {
        // The robot greets the visitor at the tour's spot before the first video tutorial too.
        Robot::RobotLocation& greeting =
            AddGalleryTutorial(root, files.tutorial, room, plan.locations.front().spot);
        root.AddChild("Gallery Room Tutorial Activator")
            .AddComponent<Game::GalleryRoomTutorialActivator>()
            .greetingLocation = greeting;
    }
}

}  // namespace

void AddGalleryRoom(Catalogue& catalogue, const GalleryPlan& gallery, const Edition& edition) {
    // The loader and the recipe can run after this call has returned, so both capture by value.
    // The files are held by a shared pointer, so a copy of the recipe does not copy them.
    catalogue.AddScene(GalleryRoomLabel, [gallery, edition](AssetStore& store) -> Recipe {
        auto files = std::make_shared<const RoomFiles>(ReadFiles(store, gallery, edition.locale));
        return
            [files, gallery, edition](Object& root) { BuildRoom(root, *files, gallery, edition); };
    });
}

}  // namespace Scenes
