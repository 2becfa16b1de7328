#include <gtest/gtest.h>

#include "../exhibit_checks.h"
#include "modeller/machines/tokamak.h"

namespace Modeller {
namespace {

const Model& Reactor() { return Testing::Built("tokamak_reactor"); }

TEST(TokamakReactor, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Reactor(), {"plasma", "vacuum_vessel", "blanket", "divertor",
                                          "toroidal_coil", "poloidal_coil", "central_solenoid"});
}

TEST(TokamakReactor, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Reactor(), "tokamak_reactor", Testing::ForTable::AsBuilt);
}

TEST(TokamakMachine, OffsetsTheSectionOutwardByTheGivenDistance) {
    const TokamakShape shape;
    const Vec2 middle{shape.majorRadius, 0};
    for (const float degrees : {0.0f, 60.0f, 90.0f, 180.0f, 250.0f, -90.0f}) {
        const Vec2 edge = TokamakSectionPoint(shape, degrees, 0);
        const Vec2 out = TokamakSectionPoint(shape, degrees, 1);
        EXPECT_NEAR(glm::length(out - edge), 1, 1e-3f) << degrees;
        // Out is away from the plasma's middle, where the vessel and coils lie.
        EXPECT_GT(glm::length(out - middle), glm::length(edge - middle) + 0.5f) << degrees;
    }
    // The plasma is taller than it is wide, and its top leans in toward the axis: the D.
    const Vec2 top = TokamakSectionPoint(shape, 90, 0);
    EXPECT_NEAR(top.y, shape.elongation * shape.minorRadius, 1e-3f);
    EXPECT_LT(top.x, shape.majorRadius - 0.5f);
}

}  // namespace
}  // namespace Modeller
