/*
 * Bakes small levels into navigation meshes and queries them directly, without a world or an
 * agent. Paths are judged by status, length and corners, and sampled points by whether something
 * is found within a radius. The baked mesh keeps about 0.25 m away from edges and obstacles, and
 * several expected numbers include that margin. The last test feeds the baker and the loader input
 * that they must reject with an exception.
 */
#include <gtest/gtest.h>

#include "engine/navigation/test_level.h"

namespace Engine {
namespace {

TEST(NavMesh, APathGoesAroundAnObstacleAndAcrossTiles) {
    const auto mesh = TestLevel{}.Floor({}, 40).Block({-1, 0, -5}, {1, 3, 5}).Bake();
    NavPath path;
    ASSERT_EQ(mesh->CalculatePath({-18, 0, 0}, {18, 0, 0}, path), NavPathStatus::Complete);
    // From x = -18 to the block's corner is 17 m along and 5 + 0.25 m aside, the same again on the
    // far side, and 2 m beside the block: about 37.6 m against 36 m straight.
    EXPECT_NEAR(path.Length(), 2 * std::hypot(17, 5.25) + 2, 0.6);
    for (const Vec3 corner : path.corners) EXPECT_NEAR(corner.y, 0, 0.02);
}

TEST(NavMesh, PathsSayWhetherTheyArrive) {
    // The floors end at x = 3 and begin again at x = 7, so no path can cross.
    const auto mesh = TestLevel{}.Floor({}, 6).Floor({10, 0, 0}, 6).Bake();
    NavPath path;
    ASSERT_EQ(mesh->CalculatePath({}, {10, 0, 0}, path), NavPathStatus::Partial);
    // The partial path stops at the edge nearest to the goal, 3 - 0.25 = 2.75.
    EXPECT_NEAR(path.corners.back().x, 2.75, 0.2);
    EXPECT_EQ(mesh->CalculatePath({}, {0, 0, 30}, path), NavPathStatus::Invalid);
    // The same path object still held the partial corners, so a failed query has to clear them.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, TheNearestPointMustLieWithinTheRadius) {
    const auto mesh = TestLevel{}.Floor({}, 6).Bake();
    EXPECT_FALSE(mesh->SamplePosition({0, 0.2f, 0}, 0.1f));
    // The mesh corner is 1.25 m away along x and along z, each less than 1.5, but 1.77 m away in a
    // straight line.
    EXPECT_FALSE(mesh->SamplePosition({4, 0, 4}, 1.5f)) << "within a cube, but not a sphere";
    EXPECT_NEAR(mesh->SamplePosition({4, 0, 1}, 1.5f).value().x, 2.75, 0.15);
}

TEST(NavMesh, FloorInsideASolidIsCulledButFloorUnderARoofIsKept) {
    const auto mesh = TestLevel{}
                          .Floor({}, 30)
                          .Block({-12, -1, -3}, {-6, 5, 3})
                          .Block({-3, 3, -3}, {3, 4, 3})
                          .Floor({9, 4, 0}, 6)
                          .Bake();
    // The sample is at the middle of a 6 m wide block, so the nearest floor outside is over 3 m
    // away, beyond the radius.
    EXPECT_FALSE(mesh->SamplePosition({-9, 0, 0}, 2));
    EXPECT_FALSE(mesh->SamplePosition({-9, 5, 0}, 2)) << "an obstacle's top is no floor";
    EXPECT_TRUE(mesh->SamplePosition({0, 0, 0}, 0.1f));
    // Two storeys share this x and z, and each must be found at its own height.
    EXPECT_TRUE(mesh->SamplePosition({9, 0, 0}, 0.1f));
    EXPECT_TRUE(mesh->SamplePosition({9, 4, 0}, 0.1f));
}

TEST(NavMesh, PlatformsMayLieFarApartAndFarAboveEachOther) {
    const std::vector<Vec3> platforms{{-500, -20, -500}, {500, 0, 500}, {500, 180.3f, 500}};
    TestLevel level;
    // A huge sheet that cannot be walked on stretches the level's bounds to 1200 m without adding
    // any floor.
    level.Sheet({-600, -30, -600}, {0, 0, 1200}, {1200, 0, 0}, false);
    for (const Vec3 center : platforms) level.Floor(center, 2);
    const auto mesh = level.Bake();
    // The tiny radius demands that height stays accurate to 3 cm even at these distances.
    for (const Vec3 center : platforms) EXPECT_TRUE(mesh->SamplePosition(center, 0.03f));
}

TEST(NavMesh, BadLevelsAndDamagedFilesAreRefused) {
    EXPECT_THROW(TestLevel{}.Block({}, Vec3{5}).Bake(), std::runtime_error);
    // Rising 9 m over 5 m is a slope of about 61 degrees, too steep to count as floor, so nothing
    // walkable is left.
    EXPECT_THROW(TestLevel{}.Sheet({}, {0, 9, 5}, {5, 0, 0}, true).Bake(), std::runtime_error);
    EXPECT_THROW(TestLevel{}.Floor({NAN, 0, 0}, 5).Bake(), std::runtime_error);

    auto bytes = BakeNavMesh(TestLevel{}.Floor({}, 5).triangles);
    EXPECT_THROW(NavMesh{std::span{bytes}.first(6)}, std::runtime_error);
    // One flipped bit in the middle is enough for the data to be refused.
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_THROW(NavMesh{bytes}, std::runtime_error);
}

}  // namespace
}  // namespace Engine
