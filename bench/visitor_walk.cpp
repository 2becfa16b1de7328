#include "visitor_walk.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/math/rotation.h"
#include "engine/scene/world.h"

namespace Bench {
namespace {

using Engine::Vec2;

/// The middle of the hall inside the horseshoe of tables, in the gallery's space (x, z).
constexpr Vec2 Least{-6, -6.5f}, Most{6, 3};
/// Where the tracking space of the gallery's start lies.
constexpr Vec2 Start{0, -5};
/// Metres a second, a jog, under the pace that counts as a teleport; and how near the robot comes
/// before the visitor moves on.
constexpr float Pace = 4.5f;
constexpr float WalksOnWithin = 5.5f;
/// Degrees by which the way turns, a try at a time, to keep inside the middle.
constexpr float TurnStep = 10;
constexpr int MostTurns = 36;
constexpr float EyeHeight = 1.6f;
/// The laser lights the floor this far ahead, where nothing answers it.
constexpr float LaserAhead = 2.5f;

bool Inside(Vec2 point) {
    return glm::all(glm::greaterThanEqual(point, Least)) &&
           glm::all(glm::lessThanEqual(point, Most));
}

}  // namespace

std::string VisitorWalk::NextLines(Engine::Vec3 robot, bool robotWalks) {
    const Vec2 away = at - Vec2{robot.x, robot.z};
    if (!robotWalks || glm::length(away) < WalksOnWithin) {
        const float step = Pace * static_cast<float>(Engine::World::FixedFrameTime);
        const float straight = std::atan2(away.x, away.y);
        // Always turning the same way, so that it circles the middle rather than being cornered.
        for (int turn = 0; turn < MostTurns; ++turn) {
            const float heading = straight + Engine::Radians(TurnStep * static_cast<float>(turn));
            const Vec2 next = at + step * Vec2{std::sin(heading), std::cos(heading)};
            if (!Inside(next)) continue;
            way = glm::normalize(next - at);
            at = next;
            break;
        }
    }
    const Vec2 head = at - Start;
    const Vec2 lit = at + way * LaserAhead;
    const float yaw = Engine::WrapDegrees(Engine::Degrees(std::atan2(way.x, way.y)));
    return fmt::format("head {} {} {} {} 0\naim right {} 0 {}", head.x, EyeHeight, head.y, yaw,
                       lit.x, lit.y);
}

}  // namespace Bench
