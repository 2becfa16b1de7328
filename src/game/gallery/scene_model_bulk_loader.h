#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/events/event_bus.h"

namespace Game {

class GalleryTable;
class TableMenu;

/// Opens a list of models one table after another. In the waiting mode each table is asked only
/// once the one before it has announced its model, so that no two model scenes load at once. A
/// table that ends with no model passes the turn on as an announcement does, and a menu that is
/// gone or has no model to open is passed over, so one bad entry cannot hold up the rest.
class SceneModelBulkLoader final : public Engine::Component {
public:
    /// Ignored while one runs, and for missing, empty or unequal lists. `modelNames[i]` goes to
    /// `tableMenus[i]`; `delayBetweenNextLoad` is in seconds.
    void OpenSceneModels(const std::vector<TableMenu*>& tableMenus,
                         const std::vector<std::string>& modelNames, bool waitForLoadedEvent,
                         float delayBetweenNextLoad);
    /// Ends a bulk load; the menus already asked keep their models.
    void CancelLoading();
    void UnlockLoadingModels() { loadingModels = false; }

    bool LoadingModels() const { return loadingModels; }

private:
    void Awake() override;
    void OnDestroy() override;
    void EventHandler(std::string_view eventId, const EventData& data);
    void OnGalleryModelMissed(const GalleryTable& table);
    /// Asks the menu at `currentIndex`, or the first after it that can open a model.
    void OpenCurrent(float delay);
    void Finish();

    bool loadingModels = false;
    std::optional<std::vector<Engine::Ref<TableMenu>>> currentTableMenus;
    std::optional<std::vector<std::string>> currentModelNames;
    int currentIndex = 0;
    float currentDelayBetweenNextLoad = 0;
    /// The table of the menu asked last, whose missing model moves the load on.
    Engine::Ref<GalleryTable> awaitedTable;
};

}  // namespace Game
