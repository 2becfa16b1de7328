/*
 * Resolves a scene name for each button, then closes the enclosing menu and asks the loader for
 * that scene.
 */
#include "game/devel/levels_devel_menu_view_panel.h"

#include "engine/scene/object.h"
#include "game/core/app.h"
#include "game/core/scene_loader.h"
#include "game/menus/in_game_menu.h"

namespace Game {

void LevelsDevelMenuViewPanel::GalleryButtonClick() {
    const App* app = App::Instance();
    // Without an app the name is empty, which CloseMenuAndLoad takes as nothing to load; the menu
    // still closes.
    CloseMenuAndLoad(app ? app->GetGalleryRoomSceneName() : std::string{});
}

void LevelsDevelMenuViewPanel::WorkshopButtonClick() { CloseMenuAndLoad(WorkshopSceneName); }

void LevelsDevelMenuViewPanel::CloseMenuAndLoad(const std::string& sceneName) {
    if (auto* menu = GetObject().GetComponentInParent<InGameMenu>()) menu->Close(false);
    SceneLoader* loader = SceneLoader::Instance();
    if (loader && !sceneName.empty()) loader->LoadScene(sceneName);
}

}  // namespace Game
