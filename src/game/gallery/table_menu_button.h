#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/interaction/laser_pointer_interactable.h"

namespace Engine {
class Image;
}

namespace Game {

class TableMenuButtonTimer;

/// One model's button on a table menu. A click, or the laser held on it, chooses its model, or
/// closes the table's model when it is the chosen one already.
class TableMenuButton final : public Engine::Component, public LaserPointerListener {
public:
    static constexpr Engine::Color InactiveColor{1, 1, 1, 100.0f / 255};
    static constexpr Engine::Color ActiveColor{1, 1, 1, 1};
    static constexpr Engine::Color PointerDownColor{1, 1, 1, 200.0f / 255};

    Engine::Ref<Engine::Image> iconImage;  ///< Its colour shows the state.
    Engine::Ref<TableMenuButtonTimer> tableMenuButtonTimer;

    void Init(std::string sceneName, Engine::SpritePtr iconSprite);
    const std::string& SceneName() const { return sceneName; }
    bool Active() const { return active; }
    void SetActive(bool value);

    void OnLaserPointerEnter(LaserPointer& laserPointer) override;
    void OnLaserPointerExit(LaserPointer& laserPointer) override;

    /// For the pointer events of the toolkit's rays and pokes.
    void OnPointerDown();
    void OnPointerUp();
    void OnClick();

private:
    void Colour(Engine::Color color) const;

    std::string sceneName;
    bool active = false;
    bool pointerDownActive = false;
    Engine::Color pointerDownColor = InactiveColor;
};

}  // namespace Game
