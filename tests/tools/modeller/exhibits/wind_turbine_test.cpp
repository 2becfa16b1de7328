#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

class WindTurbine : public testing::Test {
protected:
    static void SetUpTestSuite() { built = new Model(*Build("wind_turbine")); }
    static void TearDownTestSuite() { delete built; }

    static const Model& Turbine() { return *built; }

    static inline Model* built = nullptr;
};

TEST_F(WindTurbine, HasTheNodesItsFlagsAndLocationsStandOn) {
    for (const char* name :
         {"blade_anchor", "hub_anchor", "gearbox", "generator", "yaw_drive", "nacelle_floor"}) {
        const Node* node = Turbine().Find(name);
        ASSERT_TRUE(node) << name;
        // They stand still, beside or in the nacelle a hundred metres up.
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
        EXPECT_GT(node->pose.position.y, 96) << name;
    }
}

TEST_F(WindTurbine, TurnsItsBladesAndHubAboutTheMainShaft) {
    const Node* rotor = Turbine().Find("rotor");
    ASSERT_TRUE(rotor);
    EXPECT_TRUE(rotor->moving);
    const Vec3 pivot = rotor->pose.position;
    EXPECT_NEAR(pivot.y, 100, 0.5f);
    // In front of the tower, toward the visitor.
    EXPECT_LT(pivot.z, -2);

    Bounds turning{Vec3{1e9f}, Vec3{-1e9f}};
    for (const Mesh& mesh : Turbine().meshes) {
        const Bounds extent = mesh.Extent();
        if (mesh.node == "rotor") {
            turning.min = glm::min(turning.min, extent.min);
            turning.max = glm::max(turning.max, extent.max);
        } else {
            // Nothing else reaches the height of a blade pointing up.
            EXPECT_LT(extent.max.y, pivot.y + 10) << "a still mesh on " << mesh.node;
        }
    }
    // The blades reach tens of metres out from the shaft, and the disc they sweep is centred
    // on it; a pivot off the shaft would swing the rotor round the sky.
    EXPECT_GT(turning.max.y - pivot.y, 45);
    EXPECT_GT(pivot.y - turning.min.y, 20);
    EXPECT_LT(std::abs((turning.min.x + turning.max.x) / 2 - pivot.x), 1.0f);
    // Thin along the shaft, which runs along z.
    EXPECT_LT(turning.max.z - turning.min.z, 8);
    EXPECT_GT(turning.max.z, pivot.z);
}

TEST_F(WindTurbine, GivesTheNacelleAFloorToStandOn) {
    const Vec3 at = Turbine().Find("nacelle_floor")->pose.position;
    bool underfoot = false;
    for (const Mesh& mesh : Turbine().meshes) {
        if (!mesh.Has(Walkable)) continue;
        const Bounds extent = mesh.Extent();
        underfoot |= at.x > extent.min.x && at.x < extent.max.x && at.z > extent.min.z &&
                     at.z < extent.max.z && std::abs(extent.max.y - at.y) < 0.05f;
    }
    EXPECT_TRUE(underfoot);
}

TEST_F(WindTurbine, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndOutward(Turbine(), "wind_turbine");
    EXPECT_LE(Bake(Turbine()).TriangleCount(), FullSizeTriangles);
    // What goes to the table fits its budget as built: cutting it down would take the small
    // solids of the drive train down with it.
    EXPECT_LE(Turbine().Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

}  // namespace
}  // namespace Modeller
