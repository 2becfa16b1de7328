/*
 * Sends a click up to the enclosing menu with this tab's id, without changing its own state. The
 * tab is repainted through SetSelected.
 */
#include "game/devel/devel_menu_switch_button.h"

#include "engine/scene/object.h"
#include "game/devel/devel_menu.h"
#include "game/widgets/cornered_background_button.h"

namespace Game {

using namespace Engine;

void DevelMenuSwitchButton::SetSelected(bool value) {
    selected = value;
    UpdateVisuals();
}

void DevelMenuSwitchButton::OnClick() {
    if (auto* menu = GetObject().GetComponentInParent<DevelMenu>())
        menu->SwitchButtonClicked(buttonId);
}

void DevelMenuSwitchButton::UpdateVisuals() {
    if (!corneredBackgroundButton) return;
    // While selected, normal and highlight are both Lit, so hovering changes nothing; otherwise
    // the colour goes from Clear through Hovered to Lit.
    corneredBackgroundButton->SetNormalColor(selected ? Lit : Clear);
    corneredBackgroundButton->SetHighlightColor(selected ? Lit : Hovered);
    corneredBackgroundButton->SetPressedColor(Lit);
    corneredBackgroundButton->UpdateVisuals();
}

}  // namespace Game
