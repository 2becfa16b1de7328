/*
 * Runs a level's scene menu on top of the InGameMenu on the same object, which does the actual
 * opening and closing. Init takes the configuration, builds the category buttons and selects the
 * first category; a selection hands that category's locations to the viewer. The video tutorial
 * takes the place of the menu's own UI, with the robot hidden and closing locked, until
 * CloseVideoTutorial puts these back.
 */
#include "game/menus/scene_menu.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/core/app.h"
#include "game/core/scene_loader.h"
#include "game/menus/category_buttons_list.h"
#include "game/menus/locations_viewer.h"
#include "game/menus/scene_location.h"
#include "game/menus/scene_menu_config.h"
#include "game/robot/robot_character.h"
#include "game/tutorial/tutorial_ui.h"

namespace Game {

using namespace Engine;

namespace {}  // namespace

bool SceneMenu::Opened() const { return inGameMenu && inGameMenu->Opened(); }

void SceneMenu::SetOpened(bool value) {
    // Asking for the present state does nothing, so the listeners and the event bus hear no
    // repeated open or close.
    if (value == Opened()) return;
    if (value) {
        Open();
    } else {
        Close();
    }
}

void SceneMenu::Open() {
    if (inGameMenu) inGameMenu->Open(false);
}

void SceneMenu::Close() {
    if (inGameMenu) inGameMenu->Close(false);
}

void SceneMenu::Init(SceneMenuConfig& sceneMenuConfig) {
    SetActiveIfAny(menuUIGameObject, true);
    if (tutorialUI) tutorialUI->GetObject().SetActive(false);
    SetActiveIfAny(openTutorialButton, true);
    SetActiveIfAny(closeTutorialButton, false);
    config = sceneMenuConfig;
    if (categoryButtonsList) categoryButtonsList->Init(sceneMenuConfig.LocationCategories());
    // Comes after the buttons are made, since selecting lights one of them.
    SelectFirstCategory();
}

void SceneMenu::SelectCategory(const std::string& category) {
    if (categoryButtonsList) categoryButtonsList->SetSelectedCategory(category);
    if (!locationsViewer) return;
    std::vector<Ref<SceneLocation>> locations;
    if (config) {
        const auto& mapping = config->LocationCategoriesMapping();
        if (const auto found = mapping.find(category); found != mapping.end()) {
            locations = found->second;
        }
    }
    // A category that the configuration does not map leaves the list empty, which clears the
    // viewer.
    locationsViewer->Init(std::move(locations));
}

void SceneMenu::SelectFirstCategory() {
    if (config && !config->LocationCategories().empty()) {
        SelectCategory(config->LocationCategories().front());
    }
}

void SceneMenu::OpenAndPlayTutorial() {
    // Makes leaving the tutorial close the whole menu. When the tutorial was started from within
    // the menu the flag is false, and leaving leads back to the menu.
    openedAsVideoTutorial = true;
    if (inGameMenu) inGameMenu->Open(false);
    PlayVideoTutorial();
    CallLater(&SceneMenu::UpdateSkipText, SkipTextDelay);
}

void SceneMenu::PlayVideoTutorial() {
    if (auto* robot = Robot::RobotCharacter::Instance()) {
        if (auto* voice = robot->RobotAudio()) voice->StopSpeaking();
        robot->GetObject().SetActive(false);
    }
    SetActiveIfAny(menuUIGameObject, false);
    if (tutorialUI) tutorialUI->PlayTutorial();
    SetActiveIfAny(openTutorialButton, false);
    SetActiveIfAny(closeTutorialButton, true);
    // Stops the Start button and the closing hand pose while the tutorial is up. A direct Close
    // still works, as when the player walks away.
    if (inGameMenu) inGameMenu->closeLock = true;
}

// OnClose calls this whether or not a tutorial was shown, and leaving one opened by
// OpenAndPlayTutorial runs it twice: once from the exit button and once from the close that
// follows. Each step must therefore bear repeating.
void SceneMenu::CloseVideoTutorial() {
    SetActiveIfAny(menuUIGameObject, true);
    if (tutorialUI) tutorialUI->CloseTutorial();
    SetActiveIfAny(openTutorialButton, true);
    SetActiveIfAny(closeTutorialButton, false);
    if (inGameMenu) inGameMenu->closeLock = false;
    if (auto* robot = Robot::RobotCharacter::Instance()) robot->GetObject().SetActive(true);
}

void SceneMenu::UpdateSkipText() {
    if (closeTutorialButtonText) closeTutorialButtonText->SetText(Localized("Menu.Tutorial.Skip"));
}

// A menu opened in the meantime stays open: hidden, it would hold the rays and count as open.
void SceneMenu::HideContent() {
    if (!inGameMenu || InGameMenu::OpenedInstance() == inGameMenu.Get()) return;
    if (inGameMenu->content) inGameMenu->content->SetActive(false);
}

void SceneMenu::TutorialButtonClicked() {
    if (closeTutorialButtonText) closeTutorialButtonText->SetText(Localized("Menu.Tutorial.Back"));
    openedAsVideoTutorial = false;
    PlayVideoTutorial();
}

void SceneMenu::ExitTutorialButtonClicked() {
    CloseVideoTutorial();
    if (openedAsVideoTutorial) Close();
}

void SceneMenu::ExitButtonClicked() {
    if (inGameMenu) inGameMenu->Close(false);
    const App* app = App::Instance();
    SceneLoader* loader = SceneLoader::Instance();
    if (app && loader) loader->LoadScene(app->GetGalleryRoomSceneName());
}

void SceneMenu::OnClose() {
    openedAsVideoTutorial = false;
    CloseVideoTutorial();
}

// Taken at once, so that a menu opened before its first frame is opened all the same.
void SceneMenu::Awake() { inGameMenu = GetObject().GetComponent<InGameMenu>(); }

void SceneMenu::Start() {
    // This only activates the content and does not go through Open, so no rays are borrowed and
    // OpenedInstance is not set; HideContent relies on that to tell it from a real opening. Until
    // then Opened() is true, because it looks at the content alone.
    if (inGameMenu && inGameMenu->content) inGameMenu->content->SetActive(true);
    const App* app = App::Instance();
    // In the gallery room the exit would only lead to the scene that is already active.
    if (app && LoadedScenes().Active().Name() == app->GetGalleryRoomSceneName()) {
        SetActiveIfAny(exitControls, false);
    }
    CallLater(&SceneMenu::HideContent, HideContentDelay);
}

void SceneMenu::Update() {
    // Goes past closeLock, so walking too far away ends a tutorial as well.
    if (inGameMenu && inGameMenu->LeftBehind(MaxPlayerDistance)) Close();
}

}  // namespace Game
