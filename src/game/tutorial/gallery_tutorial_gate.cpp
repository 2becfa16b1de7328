/*
 * Polls each frame until nothing competes with the gallery tour, then switches the tour on and
 * disables itself, so the gate opens once.
 */
#include "game/tutorial/gallery_tutorial_gate.h"

#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "game/gallery/gallery_room.h"
#include "game/gallery/scene_model_bulk_loader.h"
#include "game/menus/in_game_menu.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"

namespace Game {

void GalleryTutorialGate::Update() {
    const auto* video = Engine::Find<GalleryRoomTutorialActivator>();
    if (RoomLoading() || (video && video->Waiting()) || InGameMenu::OpenedInstance()) return;
    if (tutorial) tutorial->SetActive(true);
    SetEnabled(false);
}

bool GalleryTutorialGate::RoomLoading() const {
    // With no room set there is nothing to wait for; with a room but no loader, the two pending
    // calls alone decide.
    if (!room) return false;
    const SceneModelBulkLoader* loader = room->BulkLoader();
    return room->CallPending(&GalleryRoom::OpenModels) ||
           room->CallPending(&GalleryRoom::InitTableMenus) || (loader && loader->LoadingModels());
}

}  // namespace Game
