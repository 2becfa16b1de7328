#include "scenes/museum.h"

#include "game/core/app_scene.h"

namespace Scenes {

using Engine::Object;

void AddMuseumScenes(Engine::Catalogue& catalogue, const Edition& edition) {
    catalogue.AddLightScene(Game::AppScene::MainScene,
                            [edition](Object& root) { BuildMain(root, edition); });
    catalogue.AddLightScene("gallery_room", [](Object& root) {
        root.AddChild("AppScene").AddComponent<Game::AppScene>();
    });
}

}  // namespace Scenes
