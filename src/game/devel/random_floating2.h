#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace Game {

/// Flies about on the surface of a sphere: it heads for a random point of the surface, turning
/// toward it as it goes, and picks a new one after a random while. Whatever its speed, it is put
/// back onto the surface after each step.
class RandomFloating2 final : public Engine::Component {
public:
    Engine::Vec3 sphereCenter{0};  ///< In the world.
    float sphereRadius = 5;        ///< Metres.
    float speed = 2;               ///< Metres a second along its heading, and its rate of turning.
    float minChangeInterval = 1;   ///< Seconds between new targets.
    float maxChangeInterval = 5;

    Engine::Vec3 targetPosition{0};
    Engine::Quat targetRotation = Engine::NoRotation;
    double changeTime = 0;  ///< Game time of the next new target.

private:
    /// Nearer than this, two points are one and give no direction.
    static constexpr float SamePoint = 0.00001f;

    void Start() override { PickTarget(); }
    void Update() override;

    void PickTarget();
    /// The point of the surface in the direction of `position` from the centre.
    Engine::Vec3 OnSurface(Engine::Vec3 position) const;
};

}  // namespace Game
