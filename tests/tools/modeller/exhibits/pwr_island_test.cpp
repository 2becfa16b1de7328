#include <gtest/gtest.h>

#include "../exhibit_checks.h"
#include "../solid_checks.h"
#include "modeller/machines/steam_generator.h"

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

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

class PwrIsland : public testing::TestWithParam<Exhibit> {};

TEST_P(PwrIsland, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::Reduced);
}

TEST_P(PwrIsland, HasTheStillNodesItsFlagsAndLocationsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().stillNodes);
}

// A part that turns about an axis through its pivot is round that axis: its extent is centred on
// it, so that turning neither swings it about nor sweeps it through what stands beside it.
TEST_P(PwrIsland, TurnsItsMovingPartsAboutTheirOwnAxes) {
    const Model& model = Testing::Built(GetParam().label);
    for (const auto& [names, axis] : {std::pair{GetParam().spinning, Testing::Upright},
                                      std::pair{GetParam().rolling, Testing::AlongX}}) {
        for (const char* name : names) {
            if (const auto part = Testing::FindMoving(model, name)) {
                EXPECT_LT(part->OffAxis(axis), 0.05f) << name;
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

INSTANTIATE_TEST_SUITE_P(Exhibits, PwrIsland, testing::ValuesIn(Exhibits()), Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
