/*
 * Drives an InGameMenu on the same object and switches pages by matching button ids. Awake finds
 * that menu, and Start selects the first tab, fills in the version and begins listening for
 * events. From then on a scene load or the distance check in Update can close the menu. While no
 * InGameMenu is found, the menu counts as closed and opening does nothing.
 */
#include "game/devel/devel_menu.h"

#include "engine/ui/label.h"
#include "game/core/app.h"
#include "game/devel/devel_menu_switch_button.h"
#include "game/devel/devel_menu_view_panel.h"
#include "game/events/app_events.h"
#include "game/events/event_manager.h"
#include "game/menus/in_game_menu.h"

namespace Game {

using namespace Engine;

bool DevelMenu::Opened() const { return inGameMenu && inGameMenu->Opened(); }

void DevelMenu::SetOpened(bool value) {
    if (value == Opened()) return;
    if (value) {
        Open();
    } else {
        Close();
    }
}

void DevelMenu::Open() {
    if (inGameMenu) inGameMenu->Open(true);
}

void DevelMenu::Close() {
    if (inGameMenu) inGameMenu->Close(true);
}

void DevelMenu::SwitchButtonClicked(const std::string& buttonId) {
    // Inactive objects are included because the pages of unselected tabs are switched off; a
    // search of active ones alone could not find them to show them again.
    for (auto* button :
         GetObject().GetComponentsInChildren<DevelMenuSwitchButton>(Include::Inactive)) {
        button->SetSelected(button->ButtonId() == buttonId);
    }
    for (auto* panel : GetObject().GetComponentsInChildren<DevelMenuViewPanel>(Include::Inactive)) {
        panel->GetObject().SetActive(panel->ButtonId() == buttonId);
    }
}

void DevelMenu::HandleEvent(std::string_view eventType, const EventData& /*data*/) {
    if (eventType == AppEvents::WillLoadScene && Opened()) Close();
}

// Taken at once, so that the activator can open the menu before its first frame.
void DevelMenu::Awake() { inGameMenu = GetObject().GetComponent<InGameMenu>(); }

void DevelMenu::Start() {
    const auto buttons =
        GetObject().GetComponentsInChildren<DevelMenuSwitchButton>(Include::Inactive);
    // Brings tabs and pages into step before the menu is used. With no buttons, the pages stay as
    // the scene set them.
    if (!buttons.empty()) SwitchButtonClicked(buttons.front()->ButtonId());
    const App* app = App::Instance();
    if (versionText) versionText->SetText("version " + (app ? app->version : std::string{}));
    // A menu opened before its first frame stays open: hidden, it would keep the rays on.
    if (inGameMenu && inGameMenu->content && InGameMenu::OpenedInstance() != inGameMenu.Get()) {
        inGameMenu->content->SetActive(false);
    }
    EventManager::Invoked.Subscribe(this, &DevelMenu::HandleEvent);
}

void DevelMenu::Update() {
    if (inGameMenu && inGameMenu->LeftBehind(MaxPlayerDistance)) Close();
}

// Pairs with the subscription in Start, so that no event is delivered to a destroyed menu.
void DevelMenu::OnDestroy() { EventManager::Invoked.Unsubscribe(this, &DevelMenu::HandleEvent); }

}  // namespace Game
