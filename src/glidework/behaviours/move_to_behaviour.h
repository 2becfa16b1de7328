/*
 * Declares a component that holds one movement at a time, so a new `MoveTo` replaces the one under
 * way and starts from where the object then stands.
 */
#pragma once

#include "engine/scene/object.h"
#include "glidework/easing/float_easing.h"

namespace Glidework {

enum class Space { World, Local };

/// Moves its object along a curve, never past the destination.
class MoveToBehaviour final : public Engine::Component {
public:
    void MoveTo(Engine::Vec3 target, float duration = 1, EasingType easingType = EasingType::Linear,
                float delay = 0, Space space = Space::World);
    /// Follows `target` while it moves.
    void MoveTo(Engine::Object& target, float duration = 1,
                EasingType easingType = EasingType::Linear, float delay = 0,
                Space space = Space::World);
    // Leaves the object where it is, and does nothing when no movement is running.
    void StopMovement() { progressEasing.Stop(); }

private:
    void Update() override;
    Engine::Vec3 PositionOf(const Engine::Object& object) const;

    FloatEasing progressEasing;
    // Read once per `MoveTo`, in the coordinates that `movementSpace` names.
    Engine::Vec3 startPosition{0};
    Engine::Vec3 targetPosition{0};
    // While set, it takes precedence over `targetPosition`.
    Engine::Ref<Engine::Object> targetTransform;
    Space movementSpace = Space::World;
};

}  // namespace Glidework
