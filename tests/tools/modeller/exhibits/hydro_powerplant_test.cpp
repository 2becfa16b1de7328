#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

const Model& Plant() { return Testing::Built("hydro_powerplant"); }

TEST(HydroPowerplant, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Plant(), {"reservoir", "dam", "intake", "penstocks", "spillway",
                                        "power_house", "tailrace"});
}

TEST(HydroPowerplant, TurnsEachGeneratorAboutItsOwnUpright) {
    for (const char* name : {"generator_rotor", "generator_rotor_2", "generator_rotor_3"}) {
        // The turning top is centred on its pivot, or it would wobble round the hall.
        if (const auto part = Testing::FindMoving(Plant(), name)) {
            EXPECT_LT(part->OffAxis(Testing::Upright), 0.05f) << name;
            EXPECT_NEAR(part->extent.min.y, part->Pivot().y, 0.05f) << name;
        }
    }
}

TEST(HydroPowerplant, KeepsWhatGoesToTheTableOnItsBlockOfGround) {
    const Model table = Plant().Without(Surroundings | Detail);
    // The block of valley that the table shows is its widest solid; nothing may reach past it,
    // or it would hang off the table's edge.
    Bounds block{Vec3{0}, Vec3{0}};
    for (const Mesh& mesh : table.meshes) {
        const Bounds extent = mesh.Extent();
        if (extent.Size().x * extent.Size().z > block.Size().x * block.Size().z) block = extent;
    }
    const Bounds all = table.Extent();
    EXPECT_GE(all.min.x, block.min.x - 0.01f);
    EXPECT_LE(all.max.x, block.max.x + 0.01f);
    EXPECT_GE(all.min.z, block.min.z - 0.01f);
    EXPECT_LE(all.max.z, block.max.z + 0.01f);
}

TEST(HydroPowerplant, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(Plant(), "hydro_powerplant", Testing::ForTable::AsBuilt);
}

}  // namespace
}  // namespace Modeller
