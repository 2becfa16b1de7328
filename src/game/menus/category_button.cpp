/*
 * Turns a button's selected state into background colours and passes its click up to the scene
 * menu. The click does not light the button directly: the menu's SelectCategory comes back through
 * the list of buttons to SetSelected, which repaints.
 */
#include "game/menus/category_button.h"

#include "engine/ui/label.h"
#include "game/core/app.h"
#include "game/menus/scene_menu.h"
#include "game/widgets/cornered_background_button.h"

namespace Game {

using namespace Engine;

void CategoryButton::SetSelected(bool value) {
    selected = value;
    UpdateVisuals();
}

void CategoryButton::Init(std::string categoryKey) {
    category = std::move(categoryKey);
    if (labelText) labelText->SetText(Localized(category));
}

void CategoryButton::UpdateVisuals() {
    if (!corneredBackgroundButton) return;
    corneredBackgroundButton->SetNormalColor(selected ? Lit : Color{0, 0, 0, 0});
    // A selected button looks the same under a pointer. Any other goes from fully transparent to
    // Lit at 100/255, about 39 percent opacity.
    corneredBackgroundButton->SetHighlightColor(selected ? Lit : Lit.WithAlpha(HighlightAlpha));
    corneredBackgroundButton->SetPressedColor(Lit);
    corneredBackgroundButton->UpdateVisuals();
}

void CategoryButton::OnClick() {
    if (auto* menu = GetObject().GetComponentInParent<SceneMenu>()) menu->SelectCategory(category);
}

void CategoryButton::Start() { rectTransform = RectOf(*this); }

// A label that wraps gets a taller button, which stays tall.
void CategoryButton::Update() {
    if (labelText && rectTransform && labelText->LineCount() > 1) {
        rectTransform->SetHeight(TwoLineHeight);
    }
}

}  // namespace Game
