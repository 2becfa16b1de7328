#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Game {

class SceneMenu;

/// Opens and closes the scene menu on its object by either face button of either controller,
/// silently. Both controllers' buttons in one frame toggle it twice.
class SceneMenuActivator final : public Engine::Component {
public:
    Engine::Ref<SceneMenu> sceneMenu;

    void ToggleSceneMenu();

private:
    void Awake() override;
    void Update() override;
};

}  // namespace Game
