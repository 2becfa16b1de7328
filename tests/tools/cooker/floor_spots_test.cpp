/*
 * Builds a small yard of boxes, plans an exhibit in it from inline YAML, and checks where the
 * cooker stands its locations, its robot and its way back. PlannedExhibit reads, outlines and
 * places the exhibit, then StandOnTheFloor moves the plan's spots onto walkable floor. The checks
 * read the changed plan or the mistake that was thrown. Floor comes from the parts marked
 * Walkable, while obstacles come from the solids of the same model.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "cooker/exhibits/floor_spots.h"
#include "engine/math/rotation.h"
#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "tools/cooker/planned_exhibit.h"

namespace Testing {
namespace {

using Engine::Vec3;

const Engine::Bounds Pillar{{1, 0, -5}, {1.6f, 3, -4}};

/// Ground with its top at 0, a platform with its top at 2 over (5, 5), a pillar where the
/// robot would first go from a start at (0, 0, -6) that looks along +z, and a closed hut around
/// (-6, -6).
Modeller::Model Yard() {
    using namespace Modeller;
    Model yard = Box({20, 0.2f, 20}, GreenPaint).At(0, -0.2f, 0).As(Walkable) +
                 Box({2, 0.2f, 2}, WhitePaint).At(5, 1.8f, 5).As(Walkable) +
                 Box(Pillar.Size(), RedPaint).At(Pillar.Center().x, 0, Pillar.Center().z);
    // Each round adds two facing walls, so the hut has four. Their middles are 0.6 m from (-6, -6)
    // and they are 0.2 m thick, which leaves a room 1 m square, too small for any spot 1.5 m from
    // its middle.
    for (const float side : {-1.0f, 1.0f}) {
        yard += Box({0.2f, 3, 1.4f}, WhitePaint).At(-6 + side * 0.6f, 0, -6);
        yard += Box({1.4f, 3, 0.2f}, WhitePaint).At(-6, 0, -6 + side * 0.6f);
    }
    return yard;
}

void StandOnTheFloor(PlannedExhibit& yard) {
    const Modeller::RayScene solids = Cooker::FullSizeSolids(yard.model);
    Cooker::StandOnFloor(yard.plan, yard.exhibit, Cooker::WalkableFloor{yard.model}, solids);
}

TEST(FloorSpots, ALocationStandsOnTheHighestFloorOrOnTheFloorNearestItsPoint) {
    PlannedExhibit yard{R"(locations:
  gate: {at: [0, 0, -6], look: [0, 0, 0]}
  platform: {at: [5, 5]}
  lawn: {at: [-3, -3]}
  above_platform: {at: [5, 1.5, 5]}
  above_lawn: {at: [0, 0.8, 3]}
)",
                        Yard(), true};
    StandOnTheFloor(yard);
    // In the order of the YAML. Two coordinates are x and z, and take the highest floor. Three
    // also give a height, and take the nearest floor: 1.5 is 0.5 from the platform at 2 but 1.5
    // from the ground, so it gives 2, while 0.8 gives 0.
    const std::vector<float> heights{0, 2, 0, 2, 0};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const Scenes::LocationPlan& location = yard.plan.locations[i];
        SCOPED_TRACE(location.id);
        EXPECT_NEAR(location.spot.position.y, heights[i], 1e-4f);
        EXPECT_NEAR(location.view.eye.y, heights[i] + Cooker::EyeHeight, 1e-4f);
    }
    EXPECT_EQ(yard.plan.locations[1].spot.position.x, 5);
}

TEST(FloorSpots, ALocationOffTheFloorOrAStartWithoutRoomIsAMistakeAtItsLine) {
    // The gate is on the second line of the YAML, hence the "2:". The first point is beyond the
    // ground's edge at 10, the second is 1.5 m above the ground, and the third is inside the hut.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[30, 30]", "2: there is no walkable floor at x 30, z 30 for location 'gate'"},
        {"[0, 1.5, -6]",
         "2: location 'gate' is not within a metre above or below walkable floor (the highest "
         "there is at y 0.00)"},
        {"[-6, 0, -6]",
         "2: there is no clear floor 1.5 to 3 m ahead of the start for the robot; "
         "give it 'robot: POINT'"},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at);
        PlannedExhibit yard{fmt::format("locations:\n  gate: {{at: {}}}\n", at), Yard(), true};
        try {
            StandOnTheFloor(yard);
            ADD_FAILURE() << "no mistake";
        } catch (const Cooker::Mistake& mistake) {
            EXPECT_EQ(mistake.what(), yard.File() + ":" + expected);
        }
    }
}

TEST(FloorSpots, TheRobotAndTheWayBackStandClearOnTheFloorToEitherSideAheadFacingTheStart) {
    PlannedExhibit yard{"locations:\n  gate: {at: [0, 0, -6], look: [0, 0, 0]}\n", Yard(), true};
    StandOnTheFloor(yard);
    const Vec3 start = yard.plan.locations[0].spot.position;
    for (const Scenes::SpotPlan* spot : {&yard.plan.robot, &yard.plan.exit}) {
        SCOPED_TRACE(spot == &yard.plan.robot ? "robot" : "exit");
        const Vec3 at = spot->position;
        EXPECT_NEAR(at.y, 0, 1e-4f);
        EXPECT_GE(glm::distance(at, start), 1.5f);
        EXPECT_LE(glm::distance(at, start), 3);
        EXPECT_GT(at.z, start.z) << "ahead";
        // The point of the pillar nearest to the spot. Both are flattened to y 0 below, so that
        // only the gap along the floor counts.
        const Vec3 nearestOfPillar = glm::clamp(at, Pillar.min, Pillar.max);
        EXPECT_GT(glm::distance(Vec3(at.x, 0, at.z), Vec3(nearestOfPillar.x, 0, nearestOfPillar.z)),
                  0.3f);
        // Yaw is measured from +z toward +x, so atan2 takes x first. The direction runs from the
        // spot back to the start.
        EXPECT_NEAR(
            spot->yaw,
            Engine::WrapDegrees(Engine::Degrees(std::atan2(start.x - at.x, start.z - at.z))),
            1e-3f);
    }
    EXPECT_GT(yard.plan.robot.position.x, 0.5f) << "to the right";
    EXPECT_LT(yard.plan.exit.position.x, -0.5f) << "to the left";
}

}  // namespace
}  // namespace Testing
