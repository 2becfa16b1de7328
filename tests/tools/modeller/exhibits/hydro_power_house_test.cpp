#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

const Model& House() { return Testing::Built("hydro_power_house"); }

TEST(HydroPowerHouse, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(House(), {"inlet_valve", "spiral_case", "runner_anchor", "shaft",
                                        "stator", "exciter_2", "crane", "penstock"});
}

TEST(HydroPowerHouse, TurnsEachShaftAboutItsOwnUpright) {
    for (const char* name : {"runner", "rotor", "rotor_2", "rotor_3"}) {
        if (const auto part = Testing::FindMoving(House(), name)) {
            EXPECT_LT(part->OffAxis(Testing::Upright), 0.05f) << name;
        }
    }
    // The cut unit's runner and rotor share one axis; the others' rotors show only their tops.
    const auto runner = Testing::FindMoving(House(), "runner");
    const auto rotor = Testing::FindMoving(House(), "rotor");
    ASSERT_TRUE(runner && rotor);
    EXPECT_NEAR(rotor->Pivot().x, runner->Pivot().x, 1e-4f);
    EXPECT_NEAR(rotor->Pivot().z, runner->Pivot().z, 1e-4f);
}

TEST(HydroPowerHouse, JoinsTheCutUnitsShaftsAndShowsOnlyTheOthersTops) {
    const auto runner = Testing::FindMoving(House(), "runner");
    const auto rotor = Testing::FindMoving(House(), "rotor");
    ASSERT_TRUE(runner && rotor);
    // The turbine's shaft reaches up to the generator's: together they run from the runner to
    // the exciter, with no gap between.
    EXPECT_NEAR(runner->extent.max.y, rotor->extent.min.y, 0.01f);
    // The other units stand under the floor; only their tops rise above it.
    for (const char* name : {"rotor_2", "rotor_3"}) {
        const auto top = Testing::FindMoving(House(), name);
        ASSERT_TRUE(top) << name;
        EXPECT_LT(top->extent.min.y, 0.0f) << name;
        EXPECT_GT(top->extent.min.y, -0.3f) << name;
        EXPECT_GT(top->extent.max.y, rotor->extent.max.y - 0.01f) << name;
    }
}

TEST(HydroPowerHouse, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(House(), "hydro_power_house", Testing::ForTable::Reduced);
}

}  // namespace
}  // namespace Modeller
