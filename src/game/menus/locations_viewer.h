#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/menus/animation_direction.h"

namespace Engine {
class Label;
class Object;
}  // namespace Engine

namespace Game {

class LocationsViewerImage;
class LocationsViewerPoints;
class SceneLocation;

/// The scene menu's carousel: one location of a category at a time, with its picture, its
/// category and name, buttons to the previous and the next, which wrap round, a dot for each
/// location and a button that jumps there.
class LocationsViewer final : public Engine::Component {
public:
    using AnimationDirection = Game::AnimationDirection;

    Engine::Ref<Engine::Object> prevButton;
    Engine::Ref<Engine::Object> nextButton;
    Engine::Ref<Engine::Object> jumpButton;
    Engine::Ref<LocationsViewerImage> locationsViewerImage;
    Engine::Ref<LocationsViewerPoints> locationsViewerPoints;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> subtitleText;

    /// Shows the first of them; an empty list clears the viewer.
    void Init(std::vector<Engine::Ref<SceneLocation>> locations);

    void NextButtonClicked();
    void PrevButtonClicked();
    /// Closes the scene menu, then puts the player at the location.
    void JumpButtonClicked();
    void UpdateView(AnimationDirection direction);

private:
    int Count() const { return static_cast<int>(locations.size()); }

    std::vector<Engine::Ref<SceneLocation>> locations;
    int selectedIndex = 0;
};

}  // namespace Game
