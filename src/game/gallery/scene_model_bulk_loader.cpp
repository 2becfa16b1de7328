/*
 * Hands models to table menus, either one at a time as tables report back or all at once with
 * growing delays. In the waiting mode `OpenCurrent` asks one menu, and a loaded or missed event
 * then advances the index and calls it again, until the list runs out and `Finish` clears the
 * state. `loadingModels` refuses a second list meanwhile.
 */
#include "game/gallery/scene_model_bulk_loader.h"

#include "game/events/event_manager.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/table_menu.h"

namespace Game {

using namespace Engine;

void SceneModelBulkLoader::OpenSceneModels(const std::vector<TableMenu*>& tableMenus,
                                           const std::vector<std::string>& modelNames,
                                           bool waitForLoadedEvent, float delayBetweenNextLoad) {
    if (loadingModels || tableMenus.empty() || tableMenus.size() != modelNames.size()) return;
    loadingModels = true;
    if (waitForLoadedEvent) {
        // The lists are copied because they must outlast this call, and the menus are held as
        // `Ref` so that one destroyed meanwhile is passed over.
        currentTableMenus.emplace(tableMenus.begin(), tableMenus.end());
        currentModelNames = modelNames;
        currentIndex = 0;
        currentDelayBetweenNextLoad = delayBetweenNextLoad;
        OpenCurrent(0);
        return;
    }
    for (std::size_t i = 0; i < tableMenus.size(); ++i) {
        // Three menus with a delay of 0.5 open after 0, 0.5 and 1 s, and the lock is released at
        // 1.5 s. The stored lists stay unset in this mode, so the event handlers do nothing.
        tableMenus[i]->OpenModel(modelNames[i], static_cast<float>(i) * delayBetweenNextLoad);
    }
    CallLater(&SceneModelBulkLoader::UnlockLoadingModels,
              static_cast<float>(tableMenus.size()) * delayBetweenNextLoad);
}

void SceneModelBulkLoader::CancelLoading() {
    if (loadingModels) Finish();
}

void SceneModelBulkLoader::Awake() {
    EventManager::Invoked.Subscribe(this, &SceneModelBulkLoader::EventHandler);
    GalleryTable::GalleryModelMissed.Subscribe(this, &SceneModelBulkLoader::OnGalleryModelMissed);
}

void SceneModelBulkLoader::OnDestroy() {
    EventManager::Invoked.Unsubscribe(this, &SceneModelBulkLoader::EventHandler);
    GalleryTable::GalleryModelMissed.Unsubscribe(this, &SceneModelBulkLoader::OnGalleryModelMissed);
    CancelCalls();
}

void SceneModelBulkLoader::EventHandler(std::string_view eventId, const EventData& /*data*/) {
    if (eventId != GalleryTable::GalleryModelLoadedEvent || !loadingModels || !currentTableMenus ||
        !currentModelNames) {
        return;
    }
    ++currentIndex;
    OpenCurrent(currentDelayBetweenNextLoad);
}

void SceneModelBulkLoader::OnGalleryModelMissed(const GalleryTable& table) {
    // Only the table being waited for counts; a miss on another one must not skip an entry here.
    if (!loadingModels || !currentTableMenus || awaitedTable != &table) return;
    ++currentIndex;
    OpenCurrent(currentDelayBetweenNextLoad);
}

void SceneModelBulkLoader::OpenCurrent(float delay) {
    for (; currentIndex < std::ssize(*currentTableMenus); ++currentIndex) {
        // Menu and name are copies, because `OpenModel` can come back into this function through a
        // missed event and reach `Finish`, which destroys both lists while the call still uses
        // them.
        const Ref<TableMenu> menu = (*currentTableMenus)[currentIndex];
        const std::string name = (*currentModelNames)[currentIndex];
        if (!menu || name.empty()) continue;
        awaitedTable = menu->GalleryTable();
        // Last, since a table that cannot load reports so at once, which moves the load on.
        if (awaitedTable) return menu->OpenModel(name, delay);
        // A menu without a table records the choice, and nothing will be announced for it.
        menu->OpenModel(name, delay);
    }
    Finish();
}

// Clears only the loader's own state. With the lists gone, events that still arrive from tables
// already asked are ignored.
void SceneModelBulkLoader::Finish() {
    loadingModels = false;
    currentTableMenus.reset();
    currentModelNames.reset();
    currentIndex = 0;
    currentDelayBetweenNextLoad = 0;
    awaitedTable = nullptr;
}

}  // namespace Game
