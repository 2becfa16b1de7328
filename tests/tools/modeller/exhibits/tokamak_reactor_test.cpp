#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/machines/tokamak.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class TokamakReactor : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("tokamak_reactor")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Reactor() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(TokamakReactor, HasTheStillNodesItsFlagsStandOn) {
    for (const char* name : {"plasma", "vacuum_vessel", "blanket", "divertor", "toroidal_coil",
                             "poloidal_coil", "central_solenoid"}) {
        const Node* node = Reactor().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_F(TokamakReactor, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndOutward(Reactor(), "tokamak_reactor");
    EXPECT_LE(Bake(Reactor()).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(Reactor().Without(Surroundings | Detail).TriangleCount(), TableTriangles);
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
