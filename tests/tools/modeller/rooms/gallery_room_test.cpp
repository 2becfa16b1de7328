#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

// The hall's floor, to the walls' inner faces.
constexpr float HalfWidth = 11, HalfDepth = 8;
// The gallery's tables in their order, each 1.2 m wide and 0.8 m deep.
constexpr std::array<const char*, 9> TableIds{"pwr",   "bwr",   "sf",     "smr", "fusion",
                                              "hydro", "solar", "marine", "land"};
constexpr float TableHalfWidth = 0.6f, TableHalfDepth = 0.4f;

class GalleryRoom : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("gallery_room")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Room() { return *built; }
    static const Node& Table(const char* id) {
        const Node* node = Room().Find(std::string{"table_"} + id);
        EXPECT_TRUE(node) << id;
        return *node;
    }

    static inline Model* built = nullptr;
};

bool OnTheFloor(Vec3 point) {
    return std::abs(point.x) < HalfWidth && std::abs(point.z) < HalfDepth;
}

/// The corners of a table's footprint on the floor.
std::array<Vec2, 4> Footprint(const Pose& pose) {
    std::array<Vec2, 4> corners{};
    int k = 0;
    for (const float x : {-TableHalfWidth, TableHalfWidth}) {
        for (const float z : {-TableHalfDepth, TableHalfDepth}) {
            const Vec3 corner = pose * Vec3{x, 0, z};
            corners.at(static_cast<std::size_t>(k++)) = {corner.x, corner.z};
        }
    }
    return corners;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float t = std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(point - (a + along * t));
}

/// The gap between two footprints that do not overlap: the nearest corner to an edge.
float Gap(const std::array<Vec2, 4>& first, const std::array<Vec2, 4>& second) {
    // Corners in the order 0, 1, 3, 2 run round the footprint.
    constexpr std::array<std::size_t, 5> Round{0, 1, 3, 2, 0};
    float gap = std::numeric_limits<float>::max();
    for (const auto& [corners, edges] : {std::pair{first, second}, std::pair{second, first}}) {
        for (const Vec2 corner : corners) {
            for (std::size_t e = 0; e < 4; ++e) {
                gap = std::min(gap, DistanceToSegment(corner, edges.at(Round.at(e)),
                                                      edges.at(Round.at(e + 1))));
            }
        }
    }
    return gap;
}

TEST_F(GalleryRoom, SetsTheTablesOnTheFloorFacingTheMiddleWithRoomBetween) {
    const Vec3 start = Room().Find("start")->pose.position;
    float lastBearing = -180;
    for (std::size_t i = 0; i < TableIds.size(); ++i) {
        const char* id = TableIds.at(i);
        const Pose& pose = Table(id).pose;
        EXPECT_NEAR(pose.position.y, 0, 1e-4f) << id;
        EXPECT_NEAR(std::abs(pose.Up().y), 1, 1e-4f) << id << " is tilted";
        // Its whole footprint and the spot a metre before its front edge are on the floor, and
        // that spot is nearer the hall's middle than the table is.
        for (const Vec2 corner : Footprint(pose)) EXPECT_TRUE(OnTheFloor({corner.x, 0, corner.y}));
        const Vec3 visitor = pose * Vec3{0, 0, -TableHalfDepth - 1};
        EXPECT_TRUE(OnTheFloor(visitor)) << id;
        EXPECT_LT(glm::length(visitor), glm::length(pose.position)) << id << " faces the wall";
        // From left to right as the visitor sees them from the start.
        const Vec3 seen = pose.position - start;
        const float bearing = std::atan2(seen.x, seen.z) * 180 / Pi;
        EXPECT_GT(bearing, lastBearing) << id << " is out of order";
        lastBearing = bearing;
        if (i > 0) {
            EXPECT_GE(Gap(Footprint(Table(TableIds.at(i - 1)).pose), Footprint(pose)), 2.5f)
                << id << " crowds the table before it";
        }
    }
}

TEST_F(GalleryRoom, StartsTheVisitNearTheEntranceWithThePosterOnAWallBesideIt) {
    const Pose& start = Room().Find("start")->pose;
    EXPECT_NEAR(start.position.y, 0, 1e-4f);
    EXPECT_LT(start.position.z, -HalfDepth / 2);
    EXPECT_NEAR(start.Forward().z, 1, 1e-4f) << "the visit starts facing away from the tables";

    const Pose& poster = Room().Find("about_poster")->pose;
    EXPECT_NEAR(poster.position.y, 1.45f, 1e-4f);
    EXPECT_LT(glm::distance(poster.position, start.position), 6.0f);
    // Read from the room: a little in front of it is the hall, a little behind it the wall.
    EXPECT_TRUE(OnTheFloor(poster * Vec3{0, 0, -0.2f}));
    EXPECT_FALSE(OnTheFloor(poster * Vec3{0, 0, 0.2f}));
}

TEST_F(GalleryRoom, KeepsItsFloorWithinItsWalls) {
    bool walkable = false;
    for (const Mesh& mesh : Room().meshes) {
        if (!mesh.Has(Walkable)) continue;
        walkable = true;
        const Bounds extent = mesh.Extent();
        EXPECT_NEAR(extent.max.y, 0, 1e-4f);
        EXPECT_GE(extent.min.x, -HalfWidth - 1e-4f);
        EXPECT_LE(extent.max.x, HalfWidth + 1e-4f);
        EXPECT_GE(extent.min.z, -HalfDepth - 1e-4f);
        EXPECT_LE(extent.max.z, HalfDepth + 1e-4f);
    }
    EXPECT_TRUE(walkable);
}

TEST_F(GalleryRoom, StandsTheVisitorOnATileAndNotInAJoint) {
    // A ray straight down a joint between tiles slips between them and finds no floor.
    std::vector<Vec3> spots{Room().Find("start")->pose.position};
    for (const char* id : TableIds) spots.push_back(Table(id).pose * Vec3{0, 0, -1.4f});
    for (const Vec3 spot : spots) {
        bool onATile = false;
        for (const Mesh& mesh : Room().meshes) {
            const Bounds tile = mesh.Extent();
            onATile |= mesh.Has(Walkable) && spot.x > tile.min.x + 0.02f &&
                       spot.x < tile.max.x - 0.02f && spot.z > tile.min.z + 0.02f &&
                       spot.z < tile.max.z - 0.02f;
        }
        EXPECT_TRUE(onATile) << spot.x << ", " << spot.z;
    }
}

TEST_F(GalleryRoom, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndOutward(Room(), "gallery_room");
    EXPECT_LE(Bake(Room()).TriangleCount(), FullSizeTriangles);
}

}  // namespace
}  // namespace Modeller
