/*
 * Scales a model between 0.1 and 1 with one easing, which `Update` advances, and ties its flags to
 * that scale. `Awake` makes the model small and finds its flags manager; the table then calls
 * `Init` and `AnimateIn`, and later `AnimateOut` before it unloads the scene.
 */
#include "game/gallery/gallery_model.h"

#include "engine/scene/find.h"
#include "game/flags/flags3d_manager.h"
#include "game/flags/flags3d_managers_distance_switcher.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/table_menu.h"

namespace Game {

using namespace Engine;

void GalleryModel::SetOwnerTable(GalleryTable* table) { ownerTable = table; }

void GalleryModel::Init(GalleryTable& table) { galleryTable = table; }

TableMenu* GalleryModel::GetTableMenu() const {
    if (!galleryTable) return nullptr;
    for (TableMenu* menu : FindAll<TableMenu>()) {
        if (menu->GalleryTable() == galleryTable.Get()) return menu;
    }
    return nullptr;
}

void GalleryModel::AnimateIn() {
    scaleEasing.Start(SmallScale, 1, AnimateInDuration, Glidework::EasingType::OutCubic,
                      AnimateInDelay);
}

void GalleryModel::AnimateOut() {
    scaleEasing.Start(1, SmallScale, AnimateOutDuration, Glidework::EasingType::OutCubic);
    if (!flags3DManager) return;
    // The model is on its way out, so the room's distance switcher must not show its flags again.
    flags3DManager->RemoveFromInstances();
    flags3DManager->HideFlags(true);
}

void GalleryModel::Awake() {
    GetObject().SetLocalScale(SmallScale);
    flags3DManager = GetObject().GetComponentInChildren<Flags3DManager>();
}

void GalleryModel::Update() {
    if (!scaleEasing.Running()) return;
    GetObject().SetLocalScale(scaleEasing.Update());
    // Gets past this test only on the update in which a scale-in ends. That one ends at 1, above
    // `GrownScale`; a scale-out ends at 0.1, so it cannot bring back the flags it hid.
    if (scaleEasing.Running() || scaleEasing.Value() <= GrownScale || !flags3DManager) return;
    if (!Find<FLags3DManagersDistanceSwitcher>()) flags3DManager->ShowFlags(true);
}

void GalleryModel::OnDestroy() { galleryTable = nullptr; }

}  // namespace Game
