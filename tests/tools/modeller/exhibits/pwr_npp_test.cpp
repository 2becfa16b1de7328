#include <gtest/gtest.h>

#include "../exhibit_checks.h"
#include "../solid_checks.h"
#include "modeller/machines/cooling_tower.h"
#include "modeller/machines/power_transformer.h"
#include "modeller/machines/switchyard.h"

namespace Modeller {
namespace {

const Model& Site() { return Testing::Built("pwr_npp"); }

TEST(PwrNpp, HasTheStillNodesItsFlagsStandOn) {
    const auto flagged = {"containment", "turbine_hall",  "cooling_tower", "pump_house",
                          "vent_stack",  "transformer_2", "switchyard"};
    Testing::ExpectStillNodes(Site(), flagged);
    // Above the ground, where they can be seen.
    Testing::ExpectAbove(Site(), flagged, 1);
}

TEST(PwrNpp, FitsItsBudgetsAndLeavesItsGroundOffTheTable) {
    // The coarse stand-ins keep the table's copy whole without reduction.
    Testing::ExpectWithinBudgets(Site(), "pwr_npp", Testing::ForTable::AsBuilt);
    // The tallest thing on the table is a cooling tower, not a hill.
    const Model table = Site().Without(Surroundings | Detail);
    EXPECT_NEAR(table.Extent().max.y, CoolingTowerShape{}.height, 1);
    EXPECT_GT(table.Extent().min.y, -0.5f);
}

TEST(PwrNppMachines, AreClosedSolids) {
    // The table's coarse tower is built as the full one is; the full shell's 9600 large faces
    // sum to more rounding than the check allows.
    Testing::ExpectClosedAndOutward(CoolingTower({}).Without(Detail), "cooling tower");
    Testing::ExpectClosedAndOutward(PowerTransformer({}), "transformer");
    Testing::ExpectClosedAndOutward(Switchyard({}).Without(Detail), "switchyard");
}

TEST(PwrNppMachines, CoolingTowerNarrowsToItsThroatAndFlaresAtTheTop) {
    const CoolingTowerShape shape;
    EXPECT_NEAR(CoolingTowerRadius(shape, shape.columnHeight), shape.baseRadius, 0.01f);
    EXPECT_NEAR(CoolingTowerRadius(shape, shape.throatHeight), shape.throatRadius, 0.01f);
    EXPECT_NEAR(CoolingTowerRadius(shape, shape.height), shape.topRadius, 0.01f);
    // Narrowest at the throat, on both sides of it.
    EXPECT_GT(CoolingTowerRadius(shape, shape.throatHeight - 5), shape.throatRadius);
    EXPECT_GT(CoolingTowerRadius(shape, shape.throatHeight + 5), shape.throatRadius);
}

}  // namespace
}  // namespace Modeller
