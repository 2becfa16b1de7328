/*
 * Registers the main scene, the gallery, the exhibits, the workshop and the lab. The gallery plan
 * is loaded once and handed to both the gallery room and the exhibits, so that they work from the
 * same one.
 */
#include "scenes/museum.h"

#include "game/core/app_scene.h"
#include "scenes/exhibits/exhibit_scenes.h"
#include "scenes/gallery/gallery_room_scene.h"
#include "scenes/lab/lab_scene.h"
#include "scenes/workshop/workshop_room_scene.h"

namespace Scenes {

void AddMuseumScenes(Engine::Catalogue& catalogue, const Edition& edition) {
    // The builder holds its own copy of the edition, so it does not depend on how long the
    // caller's lasts.
    catalogue.AddLightScene(Game::AppScene::MainScene,
                            [edition](Engine::Object& root) { BuildMain(root, edition); });
    const GalleryPlan gallery = GalleryPlan::Load();
    AddGalleryRoom(catalogue, gallery, edition);
    AddExhibitScenes(catalogue, gallery, GalleryRoomLabel, edition.locale);
    AddWorkshopRoom(catalogue, GalleryRoomLabel);
    AddLabRoom(catalogue, GalleryRoomLabel, edition);
}

}  // namespace Scenes
