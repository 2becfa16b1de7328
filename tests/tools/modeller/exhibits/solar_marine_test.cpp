#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

struct Exhibit {
    const char* label;
    std::vector<const char*> stillNodes;  ///< Where flags and locations stand.
    std::vector<const char*> movingNodes;
};

const std::vector<Exhibit>& Exhibits() {
    static const std::vector<Exhibit> exhibits{
        {"solar_photovoltaic",
         {"module", "glass", "front_contacts", "n_layer", "junction", "p_layer", "backsheet",
          "junction_box"},
         {}},
        {"marine_menu",
         {"tides", "waves", "currents", "wave_energy", "barrage", "sea_cable", "shore_station",
          "promenade"},
         {"rotor", "float", "float_3", "buoy_float"}},
        {"marine_tidal_barrier",
         {"barrage", "basin", "bulb_turbine", "runner_blades", "sluices", "ship_lock"},
         {"runner", "runner_6"}},
        {"marine_wave_energy",
         {"breakwater", "water_column", "air_turbine", "buoy", "heave_plate", "hinged_floats",
          "rams", "moorings", "deck_start", "deck"},
         {"float", "float_4", "buoy_float", "column_water", "air_rotor"}},
        {"solar_menu", {"sun", "roof_panels", "collectors", "park", "tower"}, {"tracker"}},
        {"solar_park",
         {"viewpoint", "panel_rows", "mount", "tracker_drive", "module", "inverter", "transformer",
          "hill_top"},
         {"tracker", "tracker_12"}},
    };
    return exhibits;
}

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

class SolarAndMarine : public testing::TestWithParam<Exhibit> {};

// What the table is made from fits it as built, so that the copy is not reduced until its small
// parts, the modules and rams, melt away.
TEST_P(SolarAndMarine, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::AsBuilt);
}

TEST_P(SolarAndMarine, StandsItsFlagsOnStillNodes) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().stillNodes);
}

TEST_P(SolarAndMarine, TurnsEachMovingPartAboutAPivotWithinIt) {
    const Model& model = Testing::Built(GetParam().label);
    for (const char* name : GetParam().movingNodes) {
        // A pivot outside its part would swing it round the scene in place of turning it.
        if (const auto part = Testing::FindMoving(model, name)) {
            EXPECT_TRUE(part->HoldsPivot(0.05f)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exhibits, SolarAndMarine, testing::ValuesIn(Exhibits()),
                         Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
