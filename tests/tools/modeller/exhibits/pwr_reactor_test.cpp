#include <gtest/gtest.h>

#include "../exhibit_checks.h"
#include "../solid_checks.h"
#include "modeller/machines/pwr_vessel.h"

namespace Modeller {
namespace {

const Model& Reactor() { return Testing::Built("pwr_reactor"); }

TEST(PwrReactor, HasTheStillNodesItsFlagsAndLocationsStandOn) {
    Testing::ExpectStillNodes(
        Reactor(), {"vessel", "closure_head", "control_rod_drives", "core_barrel", "core",
                    "inlet_nozzle", "outlet_nozzle", "stand", "gallery_floor"});
}

TEST(PwrReactor, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Reactor(), "pwr_reactor", Testing::ForTable::AsBuilt);
}

TEST(PwrReactor, LeavesNothingInTheQuarterItCutsAway) {
    // The cut takes the front right quarter: no corner of the exhibit is left inside it.
    std::size_t inside = 0;
    for (const Mesh& mesh : Reactor().Without(Surroundings).meshes) {
        for (const Vertex& vertex : mesh.vertices)
            inside += vertex.position.x > 0.03f && vertex.position.z < -0.03f ? 1 : 0;
    }
    EXPECT_EQ(inside, 0u);
}

TEST(PwrVesselMachine, HoldsACoreOfAFourLoopPlant) {
    const PwrVesselShape shape;
    EXPECT_EQ(PwrCoreLayout(shape).size(), 193u);
    const Model vessel = PwrVessel(shape);
    Testing::ExpectClosedAndOutward(vessel, "vessel");

    // The rods hang from the drives, their tips just above the fuel, so that a slide down puts
    // them into the core and a slide up keeps them inside the housings.
    const auto rods = Testing::FindMoving(vessel, "control_rods");
    ASSERT_TRUE(rods);
    const float fuelTop = shape.coreBottom + shape.fuelLength;
    EXPECT_GT(rods->extent.min.y, fuelTop);
    EXPECT_LT(rods->extent.min.y, fuelTop + 0.5f);
    EXPECT_LT(rods->extent.max.y + 0.5f, shape.driveTop);
}

}  // namespace
}  // namespace Modeller
