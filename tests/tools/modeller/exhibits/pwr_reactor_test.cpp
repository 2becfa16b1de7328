#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/machines/pwr_vessel.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class PwrReactor : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("pwr_reactor")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Reactor() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(PwrReactor, HasTheStillNodesItsFlagsAndLocationsStandOn) {
    for (const char* name : {"vessel", "closure_head", "control_rod_drives", "core_barrel", "core",
                             "inlet_nozzle", "outlet_nozzle", "stand", "gallery_floor"}) {
        const Node* node = Reactor().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_F(PwrReactor, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndOutward(Reactor(), "pwr_reactor");
    EXPECT_LE(Bake(Reactor()).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(Reactor().Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

TEST_F(PwrReactor, LeavesNothingInTheQuarterItCutsAway) {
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
    const Node* rods = vessel.Find("control_rods");
    ASSERT_TRUE(rods);
    EXPECT_TRUE(rods->moving);
    Bounds reach;
    for (const Mesh& mesh : vessel.meshes)
        if (mesh.node == "control_rods") reach.Include(mesh.Extent());
    ASSERT_FALSE(reach.Empty());
    const float fuelTop = shape.coreBottom + shape.fuelLength;
    EXPECT_GT(reach.min.y, fuelTop);
    EXPECT_LT(reach.min.y, fuelTop + 0.5f);
    EXPECT_LT(reach.max.y + 0.5f, shape.driveTop);
}

}  // namespace
}  // namespace Modeller
