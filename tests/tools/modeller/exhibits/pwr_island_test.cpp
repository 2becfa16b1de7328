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
    std::vector<const char*> rolling;     ///< Parts that turn about an axis along x.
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
        {"pwr_turbine_hall",
         {"low_pressure", "frame", "reheater", "condenser", "feed_pumps", "steam_lines", "crane",
          "foundation"},
         {},
         {"generator_rotor", "feed_pump_shaft", "feed_pump_shaft_2", "feed_pump_shaft_3"}},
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
    EXPECT_LE(MakeTableCopy(model).TriangleCount(), TableTriangles);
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

/// The middle of the meshes that a moving node carries.
Vec3 MiddleOf(const Model& model, const char* name) {
    Bounds extent;
    for (const Mesh& mesh : model.meshes)
        if (mesh.node == name) extent.Include(mesh.Extent());
    EXPECT_FALSE(extent.Empty()) << name;
    return (extent.min + extent.max) / 2.0f;
}

// A part that turns about an axis through its pivot is round that axis: its extent is centred on
// it, so that turning neither swings it about nor sweeps it through what stands beside it.
TEST_P(PwrIsland, TurnsItsMovingPartsAboutTheirOwnAxes) {
    const Model& model = Built(GetParam().label);
    for (const auto& [names, along] :
         {std::pair{GetParam().spinning, 1}, std::pair{GetParam().rolling, 0}}) {
        for (const char* name : names) {
            const Node* node = model.Find(name);
            ASSERT_TRUE(node) << name;
            EXPECT_TRUE(node->moving) << name;
            const Vec3 off = MiddleOf(model, name) - node->pose.position;
            for (int axis = 0; axis < 3; ++axis) {
                if (axis != along) {
                    EXPECT_NEAR(off[axis], 0, 0.05f) << name << " across axis " << axis;
                }
            }
        }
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
