#include <gtest/gtest.h>

#include <map>

#include "../solid_checks.h"
#include "modeller/machines/steam_generator.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

struct Exhibit {
    const char* label;
    std::vector<const char*> stillNodes;  ///< Where its flags and locations stand.
    std::vector<const char*> spinning;    ///< Parts that turn about an upright axis.
};

const std::vector<Exhibit>& Exhibits() {
    static const std::vector<Exhibit> exhibits{
        {"pwr_steamgenerator",
         {"channel_head", "tube_sheet", "u_tubes", "feedwater_ring", "separators", "dryers",
          "steam_outlet", "steam_generator", "walkway_end"},
         {}},
        {"pwr_reactor_hall",
         {"reactor", "steam_generator", "coolant_pump", "pressuriser", "spent_fuel_pool",
          "refuelling_machine", "polar_crane", "walkway_end"},
         {"pump_shaft", "pump_shaft_2", "pump_shaft_3", "pump_shaft_4", "crane_bridge"}},
        {"pwr_cooling_tower",
         {"shell", "raking_columns", "drift_eliminators", "sprays", "fill", "basin", "warm_water",
          "walkway_end"},
         {}},
    };
    return exhibits;
}

/// Each exhibit built once for the whole suite.
const Model& Built(const char* label) {
    static std::map<std::string, Model> built;
    auto found = built.find(label);
    if (found == built.end()) found = built.emplace(label, *Build(label)).first;
    return found->second;
}

class PwrIsland : public testing::TestWithParam<Exhibit> {};

TEST_P(PwrIsland, IsClosedAndWithinItsBudgets) {
    const Model& model = Built(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(model.Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

TEST_P(PwrIsland, HasTheStillNodesItsFlagsAndLocationsStandOn) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().stillNodes) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

// A part that spins about its pivot's upright axis is round that axis: its extent is centred on
// it, so that turning neither swings it about nor sweeps it through what stands beside it.
TEST_P(PwrIsland, TurnsItsMovingPartsAboutTheirOwnAxes) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().spinning) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        Bounds extent;
        for (const Mesh& mesh : model.meshes)
            if (mesh.node == name) extent.Include(mesh.Extent());
        ASSERT_FALSE(extent.Empty()) << name;
        const Vec3 middle = (extent.min + extent.max) / 2.0f;
        EXPECT_NEAR(middle.x, node->pose.position.x, 0.05f) << name;
        EXPECT_NEAR(middle.z, node->pose.position.z, 0.05f) << name;
    }
}

TEST(SteamGeneratorMachine, CutOpenShowsTheBackHalfAndClosedKeepsTheWholeShell) {
    const Model open = SteamGenerator({});
    Testing::ExpectClosedAndOutward(open, "cut open");
    const Bounds openExtent = open.Extent();
    EXPECT_GT(openExtent.min.z, -0.05f);
    EXPECT_NEAR(openExtent.max.y, SteamGeneratorHeight({}), 0.01f);
    // Rows of U-tubes stand from the cut backward, whole, so the cut shows their bends.
    EXPECT_TRUE(open.Find("u_tubes"));

    const Model closed = SteamGenerator({.cutOpen = false});
    Testing::ExpectClosedAndOutward(closed, "closed");
    const Bounds closedExtent = closed.Extent();
    EXPECT_NEAR(closedExtent.min.z, -SteamGeneratorShape{}.upperRadius, 0.05f);
    EXPECT_FALSE(closed.Find("u_tubes"));
    EXPECT_LT(closed.TriangleCount() * 5, open.TriangleCount());
}

INSTANTIATE_TEST_SUITE_P(Exhibits, PwrIsland, testing::ValuesIn(Exhibits()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Modeller
