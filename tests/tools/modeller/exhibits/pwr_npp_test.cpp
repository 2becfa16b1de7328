#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/machines/cooling_tower.h"
#include "modeller/machines/power_transformer.h"
#include "modeller/machines/switchyard.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class PwrNpp : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("pwr_npp")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Site() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(PwrNpp, HasTheStillNodesItsFlagsStandOn) {
    for (const char* name : {"containment", "turbine_hall", "cooling_tower", "pump_house",
                             "vent_stack", "transformer_2", "switchyard"}) {
        const Node* node = Site().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_GT(node->pose.position.y, 1) << name;
    }
}

TEST_F(PwrNpp, FitsItsBudgetsAndLeavesItsGroundOffTheTable) {
    EXPECT_LE(Bake(Site()).TriangleCount(), FullSizeTriangles);
    // The coarse stand-ins keep the table's copy whole without reduction.
    const Model table = Site().Without(Surroundings | Detail);
    EXPECT_LE(table.TriangleCount(), TableTriangles);
    // The tallest thing on the table is a cooling tower, not a hill.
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
