#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class HydroPowerHouse : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("hydro_power_house")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& House() { return *built; }

    /// The extent of what a moving node carries.
    static Bounds Carried(const std::string& name) {
        Bounds carried;
        for (const Mesh& mesh : House().meshes)
            if (mesh.node == name) carried.Include(mesh.Extent());
        return carried;
    }

    static inline Model* built = nullptr;
};

TEST_F(HydroPowerHouse, HasTheStillNodesItsFlagsStandOn) {
    for (const char* name : {"inlet_valve", "spiral_case", "runner_anchor", "shaft", "stator",
                             "exciter_2", "crane", "penstock"}) {
        const Node* node = House().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_F(HydroPowerHouse, TurnsEachShaftAboutItsOwnUpright) {
    // The cut unit's runner and rotor share one axis; the others' rotors show only their tops.
    const Node* runner = House().Find("runner");
    ASSERT_TRUE(runner);
    for (const char* name : {"runner", "rotor", "rotor_2", "rotor_3"}) {
        const Node* node = House().Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        const Bounds carried = Carried(name);
        ASSERT_FALSE(carried.Empty()) << name;
        const Vec3 pivot = node->pose.position;
        EXPECT_NEAR((carried.min.x + carried.max.x) / 2, pivot.x, 0.05f) << name;
        EXPECT_NEAR((carried.min.z + carried.max.z) / 2, pivot.z, 0.05f) << name;
    }
    EXPECT_NEAR(House().Find("rotor")->pose.position.x, runner->pose.position.x, 1e-4f);
    EXPECT_NEAR(House().Find("rotor")->pose.position.z, runner->pose.position.z, 1e-4f);
}

TEST_F(HydroPowerHouse, JoinsTheCutUnitsShaftsAndShowsOnlyTheOthersTops) {
    // The turbine's shaft reaches up to the generator's: together they run from the runner to
    // the exciter, with no gap between.
    const Bounds runner = Carried("runner"), rotor = Carried("rotor");
    EXPECT_NEAR(runner.max.y, rotor.min.y, 0.01f);
    // The other units stand under the floor; only their tops rise above it.
    for (const char* name : {"rotor_2", "rotor_3"}) {
        const Bounds top = Carried(name);
        EXPECT_LT(top.min.y, 0.0f) << name;
        EXPECT_GT(top.min.y, -0.3f) << name;
        EXPECT_GT(top.max.y, rotor.max.y - 0.01f) << name;
    }
}

TEST_F(HydroPowerHouse, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndOutward(House(), "hydro_power_house");
    EXPECT_LE(Bake(House()).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(MakeTableCopy(House()).TriangleCount(), TableTriangles);
}

}  // namespace
}  // namespace Modeller
