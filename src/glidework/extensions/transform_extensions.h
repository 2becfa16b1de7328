/*
 * Lets callers move an object without handling the component: both operations find or add it, then
 * forward to it.
 */
#pragma once

#include "glidework/behaviours/move_to_behaviour.h"

namespace Glidework {

/// `MoveToBehaviour`'s operations for any object; the component is added on first use.
class TransformExtensions {
public:
    // `Target` may be a point or an object; its type picks the `MoveTo` overload, and thus whether
    // the movement follows.
    template <typename Target>
    static void MoveTo(Engine::Object& transform, Target&& target, float duration = 1,
                       EasingType easingType = EasingType::Linear, float delay = 0,
                       Space space = Space::World) {
        GetMoveToBehaviour(transform).MoveTo(target, duration, easingType, delay, space);
    }

    static void StopMovement(Engine::Object& transform) {
        // On an object that has never moved, this adds the component and then stops nothing.
        GetMoveToBehaviour(transform).StopMovement();
    }

private:
    static MoveToBehaviour& GetMoveToBehaviour(Engine::Object& transform) {
        return transform.GetOrAddComponent<MoveToBehaviour>();
    }
};

}  // namespace Glidework
