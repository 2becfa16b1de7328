#include <gtest/gtest.h>

#include <cmath>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

const Model& Turbine() { return Testing::Built("marine_current_turbine"); }

TEST(MarineCurrentTurbine, HasTheStillNodesItsFlagsAndDeckStandOn) {
    Testing::ExpectStillNodes(Turbine(), {"blade_anchor", "nacelle", "gearbox", "generator",
                                          "foundation", "cable", "deck"});
    // The deck is above the water and everything else below it.
    ASSERT_TRUE(Turbine().Find("deck") && Turbine().Find("nacelle"));
    EXPECT_GT(Turbine().Find("deck")->pose.position.y, 1);
    EXPECT_LT(Turbine().Find("nacelle")->pose.position.y, -10);
}

TEST(MarineCurrentTurbine, SweepsItsRotorClearOfEverythingThatStandsStill) {
    const auto rotor = Testing::FindMoving(Turbine(), "rotor");
    ASSERT_TRUE(rotor);
    const Vec3 pivot = rotor->Pivot();
    const Bounds turning = rotor->extent;
    // A 20 m rotor centred on its shaft, which runs along z.
    const float reach = turning.max.y - pivot.y;
    EXPECT_NEAR(reach, 10, 0.5f);
    EXPECT_NEAR(turning.Center().x, pivot.x, 0.5f);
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

TEST(MarineCurrentTurbine, LeavesTheSeaAndTheVesselOffTheTable) {
    const Model table = Turbine().Without(Surroundings | Detail);
    // What would float over the bed with no water round it on a table stays at full size.
    EXPECT_LT(table.Extent().max.y, -5);
    EXPECT_GT(table.Extent().min.y, -45);
}

TEST(MarineCurrentTurbine, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(Turbine(), "marine_current_turbine",
                                          Testing::ForTable::AsBuilt);
}

}  // namespace
}  // namespace Modeller
