/*
 * Settles the heights of a plan's locations on the walkable floor, then searches around the first
 * of them for the robot's spot and the way back. The order matters: the search starts from the
 * first location's final position, the way back keeps its distance from the robot, and both are
 * turned toward the start once they stand. Candidates are tried in a fixed order and the first
 * that passes is taken, so equal input gives equal spots.
 */
#include "cooker/exhibits/floor_spots.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "cooker/exhibits/place_in_model.h"
#include "engine/math/rotation.h"

namespace Cooker {
namespace {

using Engine::Vec3;

/// How far above or below the floor an author's point of a location may be.
constexpr float LocationReach = 1;

// The robot and the way back stand this far from the start, this many degrees to either side of
// where it looks, in the order tried.
constexpr std::array<float, 4> SpotDistances{2, 2.5f, 1.5f, 3};
constexpr std::array<float, 6> SpotAngles{40, 25, 55, 70, 85, 10};
/// How far a standing spot is kept from solids, and the room above it.
constexpr float SpotRadius = 0.35f;
constexpr float SpotHeadroom = 1.9f;
constexpr std::array<float, 2> SpotTestHeights{0.3f, 1.2f};
/// Nearer than this, two spots stand on each other.
constexpr float SpotSpacing = 1;

// A point given as `[x, z]` has no height to search near, so the highest floor counts. Any other
// point must have floor within LocationReach of its own height; if not, the message names the
// highest floor at that x and z to help the author correct y.
float FloorOfLocation(const LocationSource& location, Vec3 at, const WalkableFloor& floor) {
    if (location.at.onHighestFloor) {
        if (const auto height = floor.Highest(at.x, at.z)) return *height;
        throw Mistake{location.at.place,
                      fmt::format("there is no walkable floor at x {}, z {} for location '{}'",
                                  at.x, at.z, location.id)};
    }
    if (const auto height = floor.Near(at, LocationReach)) return *height;
    std::string hint = " (there is none at its x and z)";
    if (const auto highest = floor.Highest(at.x, at.z)) {
        // Rounded to the centimetre first, so that a floor a hair below 0 does not read "-0.00".
        constexpr float Centimetres = 100;
        // Adding 0 turns a negative zero into a plain one: -0.003 becomes -0.3 centimetres, rounds
        // to -0, and would still print its sign after the division.
        const float shown = std::round(*highest * Centimetres) / Centimetres + 0.0f;
        hint = fmt::format(" (the highest there is at y {:.2f})", shown);
    }
    throw Mistake{location.at.place,
                  fmt::format("location '{}' is not within a metre above or below walkable floor{}",
                              location.id, hint)};
}

// Tests a standing spot with rays: one upward for the headroom, then eight around it at each test
// height, 45 degrees apart and SpotRadius long. The upward ray starts 0.1 above the spot so that
// the floor itself does not block it.
bool Clear(Vec3 spot, const Modeller::RayScene& solids) {
    const Vec3 up{0, 1, 0};
    if (Blocked(solids, spot + 0.1f * up, spot + SpotHeadroom * up)) return false;
    for (const float height : SpotTestHeights) {
        for (int step = 0; step < 8; ++step) {
            const float angle = Engine::Radians(45.0f * static_cast<float>(step));
            const Vec3 from = spot + height * up;
            const Vec3 out{std::sin(angle) * SpotRadius, 0, std::cos(angle) * SpotRadius};
            if (Blocked(solids, from, from + out)) return false;
        }
    }
    return true;
}

// Keeps references only, so the start, the floor and the solids must outlive it. The start must
// have its final position before Find is called, since each candidate is measured from it.
class SpotFinder {
public:
    SpotFinder(const Scenes::SpotPlan& start, const WalkableFloor& floor,
               const Modeller::RayScene& solids)
        : start(start), floor(floor), solids(solids) {}

    /// A clear spot on the floor to one side of the start (+1 right, -1 left), away from `taken`.
    std::optional<Vec3> Find(float side, const std::optional<Vec3>& taken) const {
        // The angle is the outer loop, so all distances are tried at one angle before the next: 2,
        // 2.5, 1.5 and 3 m at 40 degrees, then the same at 25. A better angle thus wins over a
        // better distance.
        for (const float angle : SpotAngles) {
            for (const float distance : SpotDistances) {
                const float yaw = Engine::Radians(start.yaw + side * angle);
                Vec3 spot = start.position + distance * Vec3{std::sin(yaw), 0, std::cos(yaw)};
                // The candidate still has the start's height here, so floor more than
                // LocationReach above or below the start is passed over.
                const auto height = floor.Near(spot, LocationReach);
                if (!height) continue;
                spot.y = *height;
                if (taken && glm::distance(spot, *taken) < SpotSpacing) continue;
                const Vec3 eyes{0, 1, 0};
                // The second test runs a line one metre above both floors, so that a spot behind a
                // wall is refused even when it is clear itself.
                if (Clear(spot, solids) && !Blocked(solids, start.position + eyes, spot + eyes)) {
                    return spot;
                }
            }
        }
        return std::nullopt;
    }

private:
    const Scenes::SpotPlan& start;
    const WalkableFloor& floor;
    const Modeller::RayScene& solids;
};

}  // namespace

void StandOnFloor(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                  const WalkableFloor& floor, const Modeller::RayScene& solids) {
    // The plan's locations must match the exhibit's one for one and in the same order, as both are
    // read by the same index.
    for (std::size_t i = 0; i < exhibit.locations.size(); ++i) {
        const LocationSource& location = exhibit.locations[i];
        Scenes::LocationPlan& planned = plan.locations[i];
        Vec3& position = planned.spot.position;
        // The source's y of 0 is only a filler here; the next line replaces it with the floor's
        // height.
        if (location.at.onHighestFloor) position = *location.at.point;
        position.y = FloorOfLocation(location, position, floor);
        planned.view.eye = position + Vec3{0, EyeHeight, 0};
    }

    // Taken after the loop, when the start stands on its floor. It refers into the plan, so the
    // list of locations must not be empty, nor change size while the finder is in use.
    const Scenes::SpotPlan& start = plan.locations.front().spot;
    const SpotFinder finder{start, floor, solids};
    constexpr float Right = 1;
    constexpr float Left = -1;
    // A robot that the exhibit names keeps the position already in the plan; it is not moved to
    // the floor here.
    if (!exhibit.robot) {
        auto robot = finder.Find(Right, std::nullopt);
        if (!robot) robot = finder.Find(Left, std::nullopt);
        if (!robot) {
            throw Mistake{exhibit.locations.front().place,
                          "there is no clear floor 1.5 to 3 m ahead of the start for the robot; "
                          "give it 'robot: POINT'"};
        }
        plan.robot.position = *robot;
    }
    if (!exhibit.exit) {
        // Tries the side opposite to the robot's first choice. The robot's position is passed even
        // when the author named it, so a way back found here stands at least SpotSpacing from it.
        auto exit = finder.Find(Left, plan.robot.position);
        if (!exit) exit = finder.Find(Right, plan.robot.position);
        if (!exit) {
            throw Mistake{exhibit.locations.front().place,
                          "there is no clear floor 1.5 to 3 m ahead of the start for the way "
                          "back; give it 'exit: POINT'"};
        }
        plan.exit.position = *exit;
    }
    // Runs for named spots too, so a yaw set in the plan before this call is replaced.
    plan.robot.yaw = YawToward(plan.robot.position, start.position);
    plan.exit.yaw = YawToward(plan.exit.position, start.position);
}

}  // namespace Cooker
