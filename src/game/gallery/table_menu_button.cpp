/*
 * Turns pointer events and laser hovers into requests to the parent `TableMenu`. The laser only
 * starts and stops the dwell timer, which ends in the same `OnClick` as a press. A click leaves
 * `active` alone; `SetActive` changes it, and the colour with it.
 */
#include "game/gallery/table_menu_button.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/gallery/table_menu.h"
#include "game/gallery/table_menu_button_timer.h"

namespace Game {

void TableMenuButton::Init(std::string name, Engine::SpritePtr iconSprite) {
    sceneName = std::move(name);
    if (iconImage) iconImage->SetSprite(std::move(iconSprite));
    active = false;
    Colour(InactiveColor);
}

void TableMenuButton::SetActive(bool value) {
    active = value;
    Colour(value ? ActiveColor : InactiveColor);
}

void TableMenuButton::OnLaserPointerEnter(LaserPointer& /*laserPointer*/) {
    if (tableMenuButtonTimer) tableMenuButtonTimer->StartTimer();
}

void TableMenuButton::OnLaserPointerExit(LaserPointer& /*laserPointer*/) {
    if (tableMenuButtonTimer) tableMenuButtonTimer->StopTimer();
}

void TableMenuButton::OnPointerDown() {
    // The release needs both the colour and the state from before the press. An inactive button
    // goes from alpha 100/255 to 200/255 and back, but one made active in between keeps its full
    // alpha.
    if (iconImage) pointerDownColor = iconImage->GetColor();
    pointerDownActive = active;
    Colour(PointerDownColor);
}

void TableMenuButton::OnPointerUp() {
    // A click in between has recoloured the icon already.
    if (active == pointerDownActive) Colour(pointerDownColor);
}

void TableMenuButton::OnClick() {
    auto* menu = GetObject().GetComponentInParent<TableMenu>();
    if (!menu) return;
    if (active) {
        menu->UnselectButton(sceneName);
    } else {
        menu->SelectButton(sceneName, true);
    }
}

void TableMenuButton::Colour(Engine::Color color) const {
    if (iconImage) iconImage->SetColor(color);
}

}  // namespace Game
