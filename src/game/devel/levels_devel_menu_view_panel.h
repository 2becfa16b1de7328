#pragma once

#include <string>

#include "game/devel/devel_menu_view_panel.h"

namespace Game {

/// Leaves for the gallery room or the workshop, closing the menu silently first.
class LevelsDevelMenuViewPanel final : public DevelMenuViewPanel {
public:
    static constexpr const char* WorkshopSceneName = "workshop_room";

    void GalleryButtonClick();
    void WorkshopButtonClick();

private:
    void CloseMenuAndLoad(const std::string& sceneName);
};

}  // namespace Game
