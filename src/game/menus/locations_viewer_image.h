#pragma once

#include "engine/ui/sprite.h"
#include "game/menus/animation_direction.h"
#include "glidework/easing/float_easing.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Game {

class SceneLocation;

/// The locations viewer's picture. A change of location slides the old picture out and the new
/// one in, side by side in a container that moves under a clipping parent.
class LocationsViewerImage final : public Engine::Component {
public:
    static constexpr float SlideTime = 0.3f;

    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::Image> leftImage;
    Engine::Ref<Engine::Image> rightImage;  ///< `width` to the right of the left one.
    float width = 360;                      ///< The slide, in canvas units.

    /// Shows the location's picture, slid in from the side that `animationDirection` gives, or
    /// clears and hides the pictures for none.
    void Init(SceneLocation* sceneLocation, AnimationDirection animationDirection);

private:
    void Update() override;
    void MoveContainer(float x);

    Glidework::FloatEasing animationEasing;
    Engine::SpritePtr lastSprite;
};

}  // namespace Game
