/*
 * Each button flips a shared switch and then rereads both labels; showing the page rereads them
 * too, which picks up changes made elsewhere.
 */
#include "game/devel/general_devel_menu_view_panel.h"

#include "engine/ui/label.h"
#include "game/devel/devel_menu_switches.h"

namespace Game {

void GeneralDevelMenuViewPanel::ToggleFps() {
    DevelMenuSwitches::ToggleFps();
    UpdateTexts();
}

void GeneralDevelMenuViewPanel::ToggleFlagColliders() {
    DevelMenuSwitches::ToggleFlagColliders(Engine::Include::Inactive);
    UpdateTexts();
}

void GeneralDevelMenuViewPanel::UpdateTexts() {
    if (fpsText) fpsText->SetText(DevelMenuSwitches::FpsText());
    // Each label is optional and skipped when unset.
    if (flagCollidersText) flagCollidersText->SetText(DevelMenuSwitches::FlagCollidersText());
}

}  // namespace Game
