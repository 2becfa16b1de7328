#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class SfReactor : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("sf_reactor")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Reactor() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(SfReactor, HasTheStillNodesItsFlagsStandOn) {
    for (const char* name : {"core", "hot_pool", "pump", "heat_exchanger", "main_vessel",
                             "guard_vessel", "cover_gas", "rotating_plugs"}) {
        const Node* node = Reactor().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_F(SfReactor, TurnsEachPumpShaftAboutItsOwnAxis) {
    int shafts = 0;
    for (const Node& node : Reactor().nodes) {
        if (!node.moving) continue;
        ++shafts;
        EXPECT_EQ(node.name.rfind("pump_shaft", 0), 0u) << node.name;
        // A pivot off the shaft's axis would swing the impeller through its casing.
        Bounds turning;
        for (const Mesh& mesh : Reactor().meshes)
            if (mesh.node == node.name) turning.Include(mesh.Extent());
        ASSERT_FALSE(turning.Empty()) << node.name;
        const Vec3 middle = turning.Center(), pivot = node.pose.position;
        EXPECT_NEAR(middle.x, pivot.x, 0.01f) << node.name;
        EXPECT_NEAR(middle.z, pivot.z, 0.01f) << node.name;
        // Whole, from the motor above the roof down to the impeller near the pool's floor.
        EXPECT_GT(turning.max.y - turning.min.y, 9) << node.name;
    }
    EXPECT_EQ(shafts, 3);
}

TEST_F(SfReactor, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndOutward(Reactor(), "sf_reactor");
    EXPECT_LE(Bake(Reactor()).TriangleCount(), FullSizeTriangles);
    // Cutting the table's copy down would take the small solids with it, so it fits as built.
    EXPECT_LE(Reactor().Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

}  // namespace
}  // namespace Modeller
