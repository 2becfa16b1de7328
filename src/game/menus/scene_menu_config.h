#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Game {

class SceneLocation;

/// A level's list of locations for its scene menu, on the object above its `SceneLocation`s. On
/// its first frame it sorts them by category and makes the level's scene menu; without the
/// application object the level has no menu.
class SceneMenuConfig final : public Engine::Component {
public:
    using Mapping = std::map<std::string, std::vector<Engine::Ref<SceneLocation>>>;

    /// Keys of the string table, in the order of the menu's buttons.
    std::vector<std::string> locationCategories;

    const std::vector<std::string>& LocationCategories() const { return locationCategories; }
    /// Each listed category that has locations, with its active locations in hierarchy order.
    const Mapping& LocationCategoriesMapping() const { return locationCategoriesMapping; }

private:
    void Start() override;

    Mapping locationCategoriesMapping;
};

}  // namespace Game
