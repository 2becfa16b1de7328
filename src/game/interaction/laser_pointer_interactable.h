#pragma once

#include "engine/scene/object.h"

namespace Game {

class LaserPointer;

/// Implemented by components on or above a `LaserPointerInteractable`. From each laser, every enter
/// is followed by exactly one exit, unless the interactable is destroyed first.
class LaserPointerListener {
public:
    virtual void OnLaserPointerEnter(LaserPointer& /*laserPointer*/) {}
    virtual void OnLaserPointerExit(LaserPointer& /*laserPointer*/) {}

protected:
    ~LaserPointerListener() = default;
};

/// Makes the collider on its own object, on the layer "Laser", react to the laser pointer.
class LaserPointerInteractable final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> laserSnapTransform;  ///< Optional: where the beam then ends.

    void LaserEnterHandler(LaserPointer& laserPointer);
    void LaserExitHandler(LaserPointer& laserPointer);
};

}  // namespace Game
