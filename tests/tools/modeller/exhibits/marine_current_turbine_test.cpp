#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class MarineCurrentTurbine : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("marine_current_turbine")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Turbine() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(MarineCurrentTurbine, HasTheStillNodesItsFlagsAndDeckStandOn) {
    for (const char* name :
         {"blade_anchor", "nacelle", "gearbox", "generator", "foundation", "cable", "deck"}) {
        const Node* node = Turbine().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
    // The deck is above the water and everything else below it.
    EXPECT_GT(Turbine().Find("deck")->pose.position.y, 1);
    EXPECT_LT(Turbine().Find("nacelle")->pose.position.y, -10);
}

TEST_F(MarineCurrentTurbine, SweepsItsRotorClearOfEverythingThatStandsStill) {
    const Node* rotor = Turbine().Find("rotor");
    ASSERT_TRUE(rotor);
    ASSERT_TRUE(rotor->moving);
    const Vec3 pivot = rotor->pose.position;
    Bounds turning{Vec3{1e9f}, Vec3{-1e9f}};
    for (const Mesh& mesh : Turbine().meshes) {
        if (mesh.node != "rotor") continue;
        turning.min = glm::min(turning.min, mesh.Extent().min);
        turning.max = glm::max(turning.max, mesh.Extent().max);
    }
    // A 20 m rotor centred on its shaft, which runs along z.
    const float reach = turning.max.y - pivot.y;
    EXPECT_NEAR(reach, 10, 0.5f);
    EXPECT_NEAR((turning.min.x + turning.max.x) / 2, pivot.x, 0.5f);
    // Nothing still stands in the disc that the blades sweep, beyond the spinner they turn on.
    constexpr float Spinner = 1.5f;
    for (const Mesh& mesh : Turbine().meshes) {
        if (mesh.node == "rotor" || mesh.Has(NoCollision)) continue;
        for (const Vertex& vertex : mesh.vertices) {
            const Vec3 p = vertex.position;
            if (p.z < turning.min.z || p.z > turning.max.z) continue;
            const float fromShaft = std::hypot(p.x - pivot.x, p.y - pivot.y);
            EXPECT_TRUE(fromShaft < Spinner || fromShaft > reach + 0.3f)
                << "a still part at " << p.x << " " << p.y << " " << p.z << " on " << mesh.node;
        }
    }
}

TEST_F(MarineCurrentTurbine, LeavesTheSeaAndTheVesselOffTheTable) {
    const Model table = Turbine().Without(Surroundings | Detail);
    // What would float over the bed with no water round it on a table stays at full size.
    EXPECT_LT(table.Extent().max.y, -5);
    EXPECT_GT(table.Extent().min.y, -45);
}

TEST_F(MarineCurrentTurbine, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndOutward(Turbine(), "marine_current_turbine");
    EXPECT_LE(Bake(Turbine()).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(Turbine().Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

}  // namespace
}  // namespace Modeller
