/*
 * Groups the active locations below this object by category, then instantiates the application's
 * menu prefab and passes itself to the menu. The mapping is filled before `Init`, because the menu
 * is built from it.
 */
#include "game/menus/scene_menu_config.h"

#include "engine/scene/object.h"
#include "game/core/app.h"
#include "game/menus/scene_location.h"
#include "game/menus/scene_menu.h"

namespace Game {

using namespace Engine;

void SceneMenuConfig::Start() {
    const App* app = App::Instance();
    if (!app) return;

    std::vector<SceneLocation*> locations;
    for (SceneLocation* location : GetObject().GetComponentsInChildren<SceneLocation>()) {
        if (location->ActiveAndEnabled()) locations.push_back(location);
    }
    locationCategoriesMapping = {};
    for (const std::string& category : locationCategories) {
        for (SceneLocation* location : locations) {
            // `operator[]` is reached only on a match, so a category without locations gets no
            // entry.
            if (location->LocationCategory() == category) {
                locationCategoriesMapping[category].emplace_back(location);
            }
        }
    }

    if (!app->SceneMenuPrefab()) return;
    Object& menu = Instantiate(app->SceneMenuPrefab());
    menu.SetName("SceneMenu");
    if (auto* sceneMenu = menu.GetComponent<SceneMenu>()) sceneMenu->Init(*this);
}

}  // namespace Game
