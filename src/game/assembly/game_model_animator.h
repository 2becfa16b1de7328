#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "glidework/easing/vector_easing.h"

namespace Game {

/// Makes an assembled model shrink away, and brings it back for the next game.
class GameModelAnimator final : public Engine::Component {
public:
    static constexpr float DisappearDuration = 2.0f;
    /// Where the model goes as it shrinks, from where it stands: down and back.
    static constexpr Engine::Vec3 DisappearOffset{0, -1, -1};

    /// Remembers where the model stands now and how large it is.
    void Init();
    /// Stops and puts the model back as `Init` found it.
    void ResetInitialState();
    /// Shrinks the model to nothing while it sinks and moves back.
    void AnimatoToDisappeared();

private:
    void Update() override;

    Engine::Vec3 initialPosition{0};
    Engine::Vec3 initialScale{1};
    Glidework::Vector3Easing scaleEasing;
    Glidework::Vector3Easing positionEasing;
};

}  // namespace Game
