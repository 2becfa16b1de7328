#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

const Model& Reactor() { return Testing::Built("sf_reactor"); }

TEST(SfReactor, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(
        Reactor(), {"core", "hot_pool", "pump", "heat_exchanger", "main_vessel", "guard_vessel",
                    "cover_gas", "rotating_plugs"});
}

TEST(SfReactor, TurnsEachPumpShaftAboutItsOwnAxis) {
    int shafts = 0;
    for (const Node& node : Reactor().nodes) {
        if (!node.moving) continue;
        ++shafts;
        EXPECT_EQ(node.name.rfind("pump_shaft", 0), 0u) << node.name;
        const auto shaft = Testing::FindMoving(Reactor(), node.name);
        if (!shaft) continue;
        // A pivot off the shaft's axis would swing the impeller through its casing.
        EXPECT_LT(shaft->OffAxis(Testing::Upright), 0.01f) << node.name;
        // Whole, from the motor above the roof down to the impeller near the pool's floor.
        EXPECT_GT(shaft->extent.Size().y, 9) << node.name;
    }
    EXPECT_EQ(shafts, 3);
}

// Cutting the table's copy down would take the small solids with it, so it fits as built.
TEST(SfReactor, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Reactor(), "sf_reactor", Testing::ForTable::AsBuilt);
}

}  // namespace
}  // namespace Modeller
