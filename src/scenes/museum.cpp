#include "scenes/museum.h"

#include "game/core/app_scene.h"
#include "scenes/exhibits/exhibit_scenes.h"
#include "scenes/gallery/gallery_floor.h"
#include "scenes/menus/about_poster.h"

namespace Scenes {

using Engine::Object;

void AddMuseumScenes(Engine::Catalogue& catalogue, const Edition& edition) {
    catalogue.AddLightScene(Game::AppScene::MainScene,
                            [edition](Object& root) { BuildMain(root, edition); });
    catalogue.AddLightScene("gallery_room", [edition](Object& root) {
        root.AddChild("AppScene").AddComponent<Game::AppScene>();
        BuildGalleryFloor(root);
        // Ahead and to the right of where the visit begins, turned toward it.
        Object& poster = root.AddChild("About Poster");
        poster.SetLocalPose({{1.1f, 1.45f, 2.3f}, Engine::Yaw(25)});
        BuildAboutPoster(poster, edition.settings.productSite, edition.settings.makerSite);
    });
    AddExhibitScenes(catalogue, GalleryPlan::Load(), "gallery_room");
}

}  // namespace Scenes
