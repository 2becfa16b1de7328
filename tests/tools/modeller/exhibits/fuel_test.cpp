#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

/// The fuel, the cores and the sodium plant's steam generator, each with the still nodes that its
/// flags stand on and the parts that move in it.
struct Exhibit {
    const char* label;
    std::vector<const char*> anchors;
    std::vector<const char*> moving;
};

const std::vector<Exhibit>& Exhibits() {
    static const std::vector<Exhibit> exhibits{
        {"pwr_fuel_assembly",
         {"rod_lattice", "fuel", "pellets", "guide_tube", "spacer_grid", "control_cluster",
          "top_nozzle", "bottom_nozzle", "stand"},
         {"control_rods"}},
        {"bwr_fuel_assembly",
         {"channel", "fuel_rods", "water_rods", "spacer", "upper_tie_plate", "lower_tie_plate",
          "control_blade", "stand"},
         {"blade"}},
        {"sf_subassemblies",
         {"wrapper", "wire_wrap", "fuel", "axial_blanket", "gas_plenum", "foot", "handling_head",
          "pin_fuel", "stand", "mast"},
         {}},
        {"sf_reactor_core",
         {"inner_fuel", "outer_fuel", "blanket", "reflector", "control_rod", "diagrid", "map",
          "skirt", "walkway_end"},
         {"absorbers"}},
        {"sf_steam_generator",
         {"sodium_inlet", "sodium_outlet", "tube_bundle", "evaporator", "superheater", "feedwater",
          "steam_outlet", "shell", "rupture_disc", "relief_tank", "walkway_end"},
         {}},
    };
    return exhibits;
}

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

class Fuel : public testing::TestWithParam<Exhibit> {};

TEST_P(Fuel, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().anchors);
}

TEST_P(Fuel, MovesEachPartAboutItsOwnAxis) {
    const Model& model = Testing::Built(GetParam().label);
    for (const char* name : GetParam().moving) {
        // A pivot off the part's own axis would swing or slide it through what holds it.
        if (const auto part = Testing::FindMoving(model, name)) {
            EXPECT_LT(part->OffAxis(Testing::Upright), 0.05f) << name;
        }
    }
}

// The lattices go to the table as coarse stand-ins, which fit it as built.
TEST_P(Fuel, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::AsBuilt);
}

INSTANTIATE_TEST_SUITE_P(Exhibits, Fuel, testing::ValuesIn(Exhibits()), Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
