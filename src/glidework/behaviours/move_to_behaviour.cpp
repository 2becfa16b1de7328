/*
 * Runs an easing from 0 to 1 and uses its value to blend between the start position and the
 * destination. `MoveTo` records the ends and starts the easing; `Update` then moves the object
 * each frame until the run ends.
 */
#include "glidework/behaviours/move_to_behaviour.h"

namespace Glidework {

void MoveToBehaviour::MoveTo(Engine::Vec3 target, float duration, EasingType easingType,
                             float delay, Space space) {
    // Set first, because `PositionOf` reads it.
    movementSpace = space;
    startPosition = PositionOf(GetObject());
    targetTransform = nullptr;
    targetPosition = target;
    progressEasing.Start(0, 1, duration, easingType, delay);
}

void MoveToBehaviour::MoveTo(Engine::Object& target, float duration, EasingType easingType,
                             float delay, Space space) {
    MoveTo(Engine::Vec3{0}, duration, easingType, delay, space);
    // Must follow the call above, which clears the target.
    targetTransform = target;
}

void MoveToBehaviour::Update() {
    if (!progressEasing.Running()) return;
    // This may end the run, yet the final position is still applied below.
    const float progress = progressEasing.Update();
    // The destination is read anew each frame while the start stays fixed: at progress 0.5 from 0,
    // a target that shifts from 10 to 20 moves the object's goal from 5 to 10.
    const Engine::Vec3 destination =
        targetTransform ? PositionOf(*targetTransform) : targetPosition;
    const Engine::Vec3 position = Engine::Lerp(startPosition, destination, progress);
    if (movementSpace == Space::Local) {
        GetObject().SetLocalPosition(position);
    } else {
        GetObject().SetPosition(position);
    }
    if (!progressEasing.Running()) targetTransform = nullptr;
}

Engine::Vec3 MoveToBehaviour::PositionOf(const Engine::Object& object) const {
    return movementSpace == Space::Local ? object.LocalPosition() : object.Position();
}

}  // namespace Glidework
