/*
 * Clones the template button for each category key and keeps references to the clones, through
 * which a selection later reaches them.
 */
#include "game/menus/category_buttons_list.h"

#include "engine/scene/object.h"

namespace Game {

using namespace Engine;

void CategoryButtonsList::Awake() {
    if (categoryButtonPrefab) categoryButtonPrefab->GetObject().SetActive(false);
}

void CategoryButtonsList::Init(const std::vector<std::string>& categories) {
    if (!categoryButtonPrefab) return;
    for (const std::string& category : categories) {
        Object& copy = Instantiate(categoryButtonPrefab->GetObject(), &GetObject());
        copy.SetName("CategoryButton: [" + category + "]");
        // Awake has switched the template off, so each copy is switched on by itself.
        copy.SetActive(true);
        auto* button = copy.GetComponent<CategoryButton>();
        button->Init(category);
        categoryButtons.emplace_back(button);
    }
}

void CategoryButtonsList::SetSelectedCategory(const std::string& category) {
    for (const Ref<CategoryButton>& button : categoryButtons) {
        // Each button is told true or false, so the same pass clears the previous selection; an
        // unknown category leaves none lit.
        if (button) button->SetSelected(button->Category() == category);
    }
}

}  // namespace Game
