#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/gallery/table_menu_scene_config.h"

namespace Engine {
class RectTransform;
}

namespace Game {

class GalleryTable;
class TableMenuButton;

/// A table's row of model buttons. It records each choice in the gallery's memory, keeps to the
/// headset's model limit by closing the table chosen longest ago, and drives its table.
class TableMenu final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> buttonsContainerRt;  ///< Receives the buttons.
    Engine::Ref<Engine::RectTransform> canvasRt;            ///< Its width follows the container's.
    /// Switched off at start and copied once a configuration.
    Engine::Ref<TableMenuButton> tableMenuButtonPrefab;
    std::string defaultModelName;  ///< Opened on the first visit.
    std::vector<TableMenuSceneConfig> configs;
    Engine::Ref<Game::GalleryTable> galleryTable;  ///< Optional: without it nothing loads.
    std::string tableMenuId;                       ///< The menu's key in the gallery's memory.

    const std::string& TableMenuId() const { return tableMenuId; }
    Game::GalleryTable* GalleryTable() const { return galleryTable.Get(); }
    const std::vector<TableMenuSceneConfig>& Configs() const { return configs; }
    const std::string& DefaultModelName() const { return defaultModelName; }
    /// In `configs` order, once the menu has started.
    const std::vector<Engine::Ref<TableMenuButton>>& Buttons() const { return tableMenuButtons; }

    /// A choice that is not the user's, now or after `delay` seconds. A later call replaces one
    /// still waiting; an empty name opens nothing.
    void OpenModel(const std::string& modelName, float delay);
    void OpenDefaultModel(float delay) { OpenModel(defaultModelName, delay); }
    void OpenModelFinalize();

    /// Makes `sceneName` the menu's model. A choice of the user's also ends the room's bulk load.
    void SelectButton(const std::string& sceneName, bool userInitiated);
    /// Closes the menu's model, whichever name it is given.
    void UnselectButton(const std::string& sceneName);
    void CloseModel() { UnselectButton(""); }

private:
    void Start() override;
    void Update() override;

    std::vector<Engine::Ref<TableMenuButton>> tableMenuButtons;
    std::string modelNameToOpen;
};

}  // namespace Game
