#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/events/event_bus.h"

namespace Game {

class TableMenu;

/// Opens a list of models one table after another. In the waiting mode each table is asked only
/// once the one before it has announced its model, so that no two model scenes load at once.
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
    void Finish();

    bool loadingModels = false;
    std::optional<std::vector<Engine::Ref<TableMenu>>> currentTableMenus;
    std::optional<std::vector<std::string>> currentModelNames;
    int currentIndex = 0;
    float currentDelayBetweenNextLoad = 0;
};

}  // namespace Game
