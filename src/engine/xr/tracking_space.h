#pragma once

#include "engine/math/pose.h"
#include "engine/scene/component.h"

namespace Engine {

/// Marks the object that stands for the floor of the user's room. Moving it moves the user. Its
/// scale is ignored.
class TrackingSpace final : public Component {
public:
    /// The object of the newest one that is enabled, or null.
    static Object* Current();

    /// That object's pose, or the world's origin when there is none.
    static Pose WorldPose();
};

}  // namespace Engine
