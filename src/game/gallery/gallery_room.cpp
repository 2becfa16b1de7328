/*
 * Opens models on the room's tables shortly after it starts, and keeps in static fields what a
 * return to the room needs. The first start takes each menu's default model; later ones take the
 * choices that `TableMenu` recorded in the shared map. When a scene load is announced, the
 * player's place is stored, which later picks the startup target and the order in which tables
 * fill. Both ways of opening go through the bulk loader that `Awake` adds.
 */
#include "game/gallery/gallery_room.h"

#include <algorithm>
#include <limits>

#include "engine/xr/xr_input.h"
#include "game/core/app.h"
#include "game/core/scene_loader.h"
#include "game/events/app_events.h"
#include "game/gallery/scene_model_bulk_loader.h"
#include "game/gallery/table_menu.h"
#include "game/player/player_feet.h"

namespace Game {

using namespace Engine;

void GalleryRoom::ForgetVisits() {
    FirstLoad = true;
    MaxSimultaneousModels = 0;
    TableMenusActiveModelMapping.clear();
    ClosestLocationTargetName.clear();
    LastPlayerPosition = Vec3{0};
}

LocationTarget* GalleryRoom::GetStartupLocationTarget() {
    for (const Ref<LocationTarget>& target : locationTargets) {
        // The spot is matched by name, since a target object lasts no longer than its scene while
        // the static name does.
        if (target && target->Name() == ClosestLocationTargetName) return target.Get();
    }
    return nullptr;
}

void GalleryRoom::RemoveTableMenuFromOpenedTableMenus(const TableMenu& tableMenu) {
    std::erase_if(openedTableMenus,
                  [&tableMenu](const Ref<TableMenu>& menu) { return menu == &tableMenu; });
}

void GalleryRoom::OpenLabLevel() const {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene("Lab");
}

void GalleryRoom::OpenModels() {
    std::vector<TableMenu*> menus;
    std::vector<std::string> names;
    for (const Ref<TableMenu>& menu : tableMenus) {
        // Null entries do not count towards the limit: with a limit of 2 and the list A, null, B,
        // C, the models of A and B open.
        if (MaxSimultaneousModels > 0 && std::ssize(menus) >= MaxSimultaneousModels) break;
        if (!menu) continue;
        // Both lists must grow together, because the bulk loader pairs them by index and ignores
        // lists of unequal length.
        menus.push_back(menu.Get());
        names.push_back(menu->DefaultModelName());
    }
    if (sceneModelBulkLoader) {
        sceneModelBulkLoader->OpenSceneModels(menus, names, true, DelayBetweenModels);
    }
}

void GalleryRoom::InitTableMenus() {
    std::vector<TableMenu*> sorted;
    for (const Ref<TableMenu>& menu : tableMenus) {
        if (menu) sorted.push_back(menu.Get());
    }
    const auto distance = [](const TableMenu* menu) {
        return glm::distance(menu->GetObject().Position(), LastPlayerPosition);
    };
    // Nearest first, measured from where the player stood when the room was last left, not from
    // where the player is now. Menus at equal distance keep their listed order.
    std::ranges::stable_sort(sorted, {}, distance);

    std::vector<TableMenu*> menus;
    std::vector<std::string> names;
    for (TableMenu* menu : sorted) {
        const auto entry = TableMenusActiveModelMapping.find(menu->TableMenuId());
        // No entry means that nothing was ever chosen on this menu, and an empty one that its
        // model was closed; either way the table stays empty. `find` also avoids adding an entry,
        // as `[]` would.
        if (entry == TableMenusActiveModelMapping.end() || entry->second.empty()) continue;
        menus.push_back(menu);
        names.push_back(entry->second);
    }
    if (sceneModelBulkLoader) {
        sceneModelBulkLoader->OpenSceneModels(menus, names, true, DelayBetweenModels);
    }
}

void GalleryRoom::Awake() {
    sceneModelBulkLoader = GetObject().AddComponent<SceneModelBulkLoader>();
}

void GalleryRoom::OnEnable() { EventManager::Invoked.Subscribe(this, &GalleryRoom::EventHandler); }

void GalleryRoom::OnDisable() {
    EventManager::Invoked.Unsubscribe(this, &GalleryRoom::EventHandler);
}

void GalleryRoom::Start() {
    if (!App::Instance()) return;
    // The desktop editor on Windows, which also counts the headset when it is tethered, does not
    // exist on this platform, so only the headset's own number counts.
    limitedHeadset = Use<XrInput>().headsetType == LimitedHeadsetType;
    if (limitedHeadset) MaxSimultaneousModels = LimitedHeadsetModelLimit;
    // The flag is static, so the first room to get here clears it for those that follow, until
    // `ForgetVisits` sets it again.
    if (FirstLoad) {
        FirstLoad = false;
        CallLater(&GalleryRoom::OpenModels, OpenModelsDelay);
    } else {
        CallLater(&GalleryRoom::InitTableMenus, OpenModelsDelay);
    }
}

void GalleryRoom::EventHandler(std::string_view eventId, const EventData& /*data*/) {
    if (eventId == AppEvents::WillLoadScene) RememberPlayerPlace();
}

void GalleryRoom::RememberPlayerPlace() const {
    const std::optional<Vec3> feet = PlayerFeetPosition();
    if (!feet) {
        // Without a position the old name must go too, or a return would use the spot of an
        // earlier visit.
        ClosestLocationTargetName.clear();
        return;
    }
    LastPlayerPosition = *feet;
    const LocationTarget* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<LocationTarget>& target : locationTargets) {
        if (!target) continue;
        const float distance = glm::distance(target->GetObject().Position(), *feet);
        // The strict comparison keeps the first of equally near targets: distances of 3, 1.5 and
        // 1.5 choose the second.
        if (distance < closestDistance) {
            closest = target.Get();
            closestDistance = distance;
        }
    }
    if (closest) ClosestLocationTargetName = closest->Name();
}

}  // namespace Game
