/*
 * Sets or clears the laser's snap point, then tells the listeners on or above the object.
 */
#include "game/interaction/laser_pointer_interactable.h"

#include "engine/scene/message.h"
#include "game/interaction/laser_pointer.h"

namespace Game {

void LaserPointerInteractable::LaserEnterHandler(LaserPointer& laserPointer) {
    // The snap comes before the message so that a listener that deactivates the laser clears it
    // too; set afterwards, it would outlast the deactivation.
    if (laserSnapTransform) laserPointer.SetLaserSnapTransform(laserSnapTransform);
    Engine::SendUpwards(GetObject(), &LaserPointerListener::OnLaserPointerEnter, laserPointer);
}

void LaserPointerInteractable::LaserExitHandler(LaserPointer& laserPointer) {
    if (laserSnapTransform) laserPointer.ResetLaserSnapTransform(laserSnapTransform);
    Engine::SendUpwards(GetObject(), &LaserPointerListener::OnLaserPointerExit, laserPointer);
}

}  // namespace Game
