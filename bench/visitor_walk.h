#pragma once

#include <string>

#include "engine/math/vector.h"

namespace Bench {

/// The visitor keeping ahead of the robot in the middle of the gallery, clear of the tables, with
/// the laser lit on the floor ahead: script lines that pose the head and aim the hand, a frame at
/// a time. The visitor waits while the robot walks far behind, and otherwise jogs away from it,
/// turning off the edges of the middle, so that the robot walks after the visitor most of the
/// time and stands only where it cuts a corner and comes within the distance at which it stops.
class VisitorWalk {
public:
    /// The head's pose and the hand's aim for the next frame, in the tracking space of the
    /// gallery's start, given where the robot is now and whether it walks.
    std::string NextLines(Engine::Vec3 robot, bool robotWalks);

private:
    Engine::Vec2 at{-6, -1};  ///< In the gallery's space (x, z).
    Engine::Vec2 way{0, 1};
};

}  // namespace Bench
