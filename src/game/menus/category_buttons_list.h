#pragma once

#include <string>
#include <vector>

#include "game/menus/category_button.h"

namespace Game {

/// The column of a scene menu's category buttons, made from a template button below it.
class CategoryButtonsList final : public Engine::Component {
public:
    /// A hidden child of the list.
    Engine::Ref<CategoryButton> categoryButtonPrefab;

    const std::vector<Engine::Ref<CategoryButton>>& CategoryButtons() const {
        return categoryButtons;
    }

    /// Adds a button for each key, in order, after those of an earlier call.
    void Init(const std::vector<std::string>& categories);
    /// Selects the buttons of that category and no others.
    void SetSelectedCategory(const std::string& category);

private:
    void Awake() override;

    std::vector<Engine::Ref<CategoryButton>> categoryButtons;
};

}  // namespace Game
