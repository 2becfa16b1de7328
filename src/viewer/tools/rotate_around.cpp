#include "viewer/tools/rotate_around.h"

#include "engine/math/rotation.h"
#include "engine/scene/object.h"
#include "engine/system/time.h"

namespace Viewer {

void RotateAround::Update() {
    Engine::Object& object = GetObject();
    // A turn on the right of the local rotation is about the object's own axis.
    object.SetLocalRotation(object.LocalRotation() *
                            Engine::Yaw(DegreesPerSecond * Engine::Time::Delta()));
}

}  // namespace Viewer
