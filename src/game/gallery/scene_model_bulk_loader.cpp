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
        currentTableMenus.emplace(tableMenus.begin(), tableMenus.end());
        currentModelNames = modelNames;
        currentIndex = 0;
        currentDelayBetweenNextLoad = delayBetweenNextLoad;
        tableMenus[0]->OpenModel(modelNames[0], 0);
        return;
    }
    for (std::size_t i = 0; i < tableMenus.size(); ++i) {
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
}

void SceneModelBulkLoader::OnDestroy() {
    EventManager::Invoked.Unsubscribe(this, &SceneModelBulkLoader::EventHandler);
    CancelCalls();
}

void SceneModelBulkLoader::EventHandler(std::string_view eventId, const EventData& /*data*/) {
    if (eventId != GalleryTable::GalleryModelLoadedEvent || !loadingModels || !currentTableMenus ||
        !currentModelNames) {
        return;
    }
    ++currentIndex;
    if (currentIndex >= std::ssize(*currentTableMenus)) return Finish();
    const Ref<TableMenu> menu = (*currentTableMenus)[currentIndex];
    // A menu that has gone with its table stops the chain, as a table that never announces does.
    if (menu) menu->OpenModel((*currentModelNames)[currentIndex], currentDelayBetweenNextLoad);
}

void SceneModelBulkLoader::Finish() {
    loadingModels = false;
    currentTableMenus.reset();
    currentModelNames.reset();
    currentIndex = 0;
    currentDelayBetweenNextLoad = 0;
}

}  // namespace Game
