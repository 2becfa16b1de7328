#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class HydroPowerplant : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("hydro_powerplant")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Plant() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(HydroPowerplant, HasTheStillNodesItsFlagsStandOn) {
    for (const char* name :
         {"reservoir", "dam", "intake", "penstocks", "spillway", "power_house", "tailrace"}) {
        const Node* node = Plant().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_F(HydroPowerplant, TurnsEachGeneratorAboutItsOwnUpright) {
    for (const char* name : {"generator_rotor", "generator_rotor_2", "generator_rotor_3"}) {
        const Node* node = Plant().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        const Vec3 pivot = node->pose.position;
        // The turning top is centred on its pivot, or it would wobble round the hall.
        Bounds turning{Vec3{1e9f}, Vec3{-1e9f}};
        for (const Mesh& mesh : Plant().meshes) {
            if (mesh.node != name) continue;
            turning.min = glm::min(turning.min, mesh.Extent().min);
            turning.max = glm::max(turning.max, mesh.Extent().max);
        }
        ASSERT_LT(turning.min.x, turning.max.x) << name;
        EXPECT_NEAR((turning.min.x + turning.max.x) / 2, pivot.x, 0.05f) << name;
        EXPECT_NEAR((turning.min.z + turning.max.z) / 2, pivot.z, 0.05f) << name;
        EXPECT_NEAR(turning.min.y, pivot.y, 0.05f) << name;
    }
}

TEST_F(HydroPowerplant, KeepsWhatGoesToTheTableOnItsBlockOfGround) {
    const Model table = Plant().Without(Surroundings | Detail);
    // The block of valley that the table shows is its widest solid; nothing may reach past it,
    // or it would hang off the table's edge.
    Bounds block{Vec3{0}, Vec3{0}};
    for (const Mesh& mesh : table.meshes) {
        const Bounds extent = mesh.Extent();
        if (extent.Size().x * extent.Size().z > block.Size().x * block.Size().z) block = extent;
    }
    const Bounds all = table.Extent();
    EXPECT_GE(all.min.x, block.min.x - 0.01f);
    EXPECT_LE(all.max.x, block.max.x + 0.01f);
    EXPECT_GE(all.min.z, block.min.z - 0.01f);
    EXPECT_LE(all.max.z, block.max.z + 0.01f);
}

TEST_F(HydroPowerplant, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndOutward(Plant(), "hydro_powerplant");
    EXPECT_LE(Bake(Plant()).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(Plant().Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

}  // namespace
}  // namespace Modeller
