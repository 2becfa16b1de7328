#include <gtest/gtest.h>

#include <cmath>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

const Model& Turbine() { return Testing::Built("wind_turbine"); }

TEST(WindTurbine, HasTheNodesItsFlagsAndLocationsStandOn) {
    const auto flagged = {"blade_anchor", "hub_anchor", "gearbox",
                          "generator",    "yaw_drive",  "nacelle_floor"};
    Testing::ExpectStillNodes(Turbine(), flagged);
    // Beside or in the nacelle a hundred metres up.
    Testing::ExpectAbove(Turbine(), flagged, 96);
}

TEST(WindTurbine, TurnsItsBladesAndHubAboutTheMainShaft) {
    const auto rotor = Testing::FindMoving(Turbine(), "rotor");
    ASSERT_TRUE(rotor);
    const Vec3 pivot = rotor->Pivot();
    EXPECT_NEAR(pivot.y, 100, 0.5f);
    // In front of the tower, toward the visitor.
    EXPECT_LT(pivot.z, -2);
    // Nothing else reaches the height of a blade pointing up.
    for (const Mesh& mesh : Turbine().meshes) {
        if (mesh.node != "rotor") {
            EXPECT_LT(mesh.Extent().max.y, pivot.y + 10) << "a still mesh on " << mesh.node;
        }
    }
    // The blades reach tens of metres out from the shaft, and the disc they sweep is centred
    // on it; a pivot off the shaft would swing the rotor round the sky.
    const Bounds turning = rotor->extent;
    EXPECT_GT(turning.max.y - pivot.y, 45);
    EXPECT_GT(pivot.y - turning.min.y, 20);
    EXPECT_LT(std::abs(turning.Center().x - pivot.x), 1.0f);
    // Thin along the shaft, which runs along z.
    EXPECT_LT(turning.Size().z, 8);
    EXPECT_GT(turning.max.z, pivot.z);
}

TEST(WindTurbine, GivesTheNacelleAFloorToStandOn) {
    const Node* floor = Turbine().Find("nacelle_floor");
    ASSERT_TRUE(floor);
    const Vec3 at = floor->pose.position;
    bool underfoot = false;
    for (const Mesh& mesh : Turbine().meshes) {
        if (!mesh.Has(Walkable)) continue;
        const Bounds extent = mesh.Extent();
        underfoot |= at.x > extent.min.x && at.x < extent.max.x && at.z > extent.min.z &&
                     at.z < extent.max.z && std::abs(extent.max.y - at.y) < 0.05f;
    }
    EXPECT_TRUE(underfoot);
}

// What goes to the table fits its budget as built: cutting it down would take the small solids
// of the drive train down with it.
TEST(WindTurbine, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(Turbine(), "wind_turbine", Testing::ForTable::AsBuilt);
}

}  // namespace
}  // namespace Modeller
