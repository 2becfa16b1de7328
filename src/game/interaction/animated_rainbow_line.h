#pragma once

#include "engine/render/line_renderer.h"

namespace Game {

/// Scrolls a half-clear rainbow along the line of its own object.
class AnimatedRainbowLine final : public Engine::Component {
public:
    float animationSpeed = 1;  ///< Lengths of the line a second.

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::LineRenderer> lineRenderer;
    float gradientOffset = 0;
};

}  // namespace Game
