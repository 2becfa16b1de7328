/*
 * Sends a scene that finds no App through the main scene, noting its name first so that App::Start
 * can load it again.
 */
#include "game/core/app_scene.h"

#include "engine/assets/catalogue.h"
#include "game/core/app.h"

namespace Game {

void AppScene::Start() {
    if (App::Instance()) return;
    App::InitialSceneOverride = Engine::LoadedScenes().Active().Name();
    Engine::Use<Engine::Catalogue>().LoadScene(MainScene, Engine::SceneMode::Replace);
}

}  // namespace Game
