/*
 * Carries a choice of model to the menu's table, its buttons and the room's shared record.
 * `OpenModel` stores the name and, at once or after a delay, reaches `SelectButton` through
 * `OpenModelFinalize`; `UnselectButton` undoes a choice. `Start` builds the buttons that both of
 * them update.
 */
#include "game/gallery/table_menu.h"

#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/gallery/gallery_room.h"
#include "game/gallery/gallery_table.h"
#include "game/gallery/gallery_tutorial_state.h"
#include "game/gallery/scene_model_bulk_loader.h"
#include "game/gallery/table_menu_button.h"
#include "game/robot/robot_audio.h"
#include "game/robot/robot_character.h"

namespace Game {

using namespace Engine;

void TableMenu::OpenModel(const std::string& modelName, float delay) {
    // At most one delayed open is pending per menu: a newer request cancels the older call and
    // overwrites its name.
    CancelCall(&TableMenu::OpenModelFinalize);
    modelNameToOpen = modelName;
    if (delay > 0) {
        CallLater(&TableMenu::OpenModelFinalize, delay);
    } else {
        OpenModelFinalize();
    }
}

void TableMenu::OpenModelFinalize() {
    CancelCall(&TableMenu::OpenModelFinalize);
    // An empty name opens nothing. Passing false keeps a running bulk load going and leaves the
    // robot's speak lock alone.
    if (!modelNameToOpen.empty()) SelectButton(modelNameToOpen, false);
}

void TableMenu::SelectButton(const std::string& sceneName, bool userInitiated) {
    // A delayed open still pending would otherwise replace this choice when it came due.
    CancelCall(&TableMenu::OpenModelFinalize);
    const GalleryTutorialState* tutorial = FindGalleryTutorial();
    // A tour that has begun keeps its voice; speech is cut off only before that or where there is
    // no tour.
    if (!tutorial || tutorial->TutorialNotStarted()) {
        if (auto* voice = Robot::RobotCharacter::Voice()) voice->StopSpeaking();
    }

    GalleryRoom* room = Find<GalleryRoom>();
    if (userInitiated) {
        if (room) room->UnlockRobotSpeakLock();
        // Must come before the table is asked, or its loaded event would move the bulk load on to
        // the next menu.
        if (auto* bulkLoader = Find<SceneModelBulkLoader>()) bulkLoader->CancelLoading();
    }
    GalleryRoom::TableMenusActiveModelMapping[tableMenuId] = sceneName;

    if (room && GalleryRoom::MaxSimultaneousModels > 0) {
        // Removing the menu before appending it makes it the newest and keeps it from counting
        // twice. With a limit of 2 and A, B open, choosing on C closes A and leaves B, C; choosing
        // on A again gives B, A and closes nothing.
        room->RemoveTableMenuFromOpenedTableMenus(*this);
        auto& opened = room->OpenedTableMenus();
        opened.emplace_back(*this);
        if (std::ssize(opened) > GalleryRoom::MaxSimultaneousModels) {
            const Ref<TableMenu> oldest = opened.front();
            opened.pop_front();
            if (oldest) oldest->CloseModel();
        }
    }

    if (galleryTable) galleryTable->LoadGalleryModel(sceneName);
    for (const Ref<TableMenuButton>& button : tableMenuButtons) {
        if (button) button->SetActive(button->SceneName() == sceneName);
    }
}

void TableMenu::UnselectButton(const std::string& /*sceneName*/) {
    // The empty entry stays in the map, and the room skips it on a return, so a closed table
    // remains empty.
    GalleryRoom::TableMenusActiveModelMapping[tableMenuId] = "";
    if (galleryTable) galleryTable->UnloadGalleryModel();
    if (GalleryRoom* room = Find<GalleryRoom>(); room && GalleryRoom::MaxSimultaneousModels > 0) {
        room->RemoveTableMenuFromOpenedTableMenus(*this);
    }
    for (const Ref<TableMenuButton>& button : tableMenuButtons) {
        if (button) button->SetActive(false);
    }
}

void TableMenu::Start() {
    if (!tableMenuButtonPrefab) return;
    Object& prefab = tableMenuButtonPrefab->GetObject();
    // The prefab serves only as a template and is switched off, so each copy has to be switched on
    // below.
    prefab.SetActive(false);
    Object* container = buttonsContainerRt ? &buttonsContainerRt->GetObject() : &GetObject();
    for (const TableMenuSceneConfig& config : configs) {
        TableMenuButton& button = Instantiate(*tableMenuButtonPrefab, container);
        button.GetObject().SetName("TableMenuButton [" + config.SceneName + "]");
        button.GetObject().SetActive(true);
        button.Init(config.SceneName, config.IconSprite);
        tableMenuButtons.emplace_back(button);
    }
}

void TableMenu::Update() {
    // Repeated on each update so that the canvas follows the container when its width changes.
    if (canvasRt && buttonsContainerRt) canvasRt->SetWidth(buttonsContainerRt->Width());
}

}  // namespace Game
