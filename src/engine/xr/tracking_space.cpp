/*
 * Finds the tracking space in use and its world pose.
 */
#include "engine/xr/tracking_space.h"

#include "engine/scene/find.h"

namespace Engine {

Object* TrackingSpace::Current() {
    Object* newest = nullptr;
    // The last one visited wins.
    ForEach<TrackingSpace>([&](TrackingSpace& space) { newest = &space.GetObject(); });
    return newest;
}

Pose TrackingSpace::WorldPose() {
    const Object* space = Current();
    // Without one, tracking space equals the world.
    return space ? space->WorldPose() : Pose{};
}

}  // namespace Engine
