#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

/// An exhibit of a turbine or a generator, and the nodes its flags stand on.
struct SteamSet {
    const char* label;
    std::vector<const char*> flags;
};

void PrintTo(const SteamSet& set, std::ostream* out) { *out << set.label; }

class SteamSets : public testing::TestWithParam<SteamSet> {};

TEST_P(SteamSets, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().flags);
}

TEST_P(SteamSets, TurnsEachRotorAboutTheShaft) {
    const Model& model = Testing::Built(GetParam().label);
    int rotors = 0;
    for (const Node& node : model.nodes) {
        if (!node.moving) continue;
        ++rotors;
        const auto rotor = Testing::FindMoving(model, node.name);
        if (!rotor) continue;
        // The shaft runs along x: what turns is centred on the pivot across it, and long along it.
        EXPECT_LT(rotor->OffAxis(Testing::AlongX), 0.02f) << node.name;
        EXPECT_GT(rotor->extent.Size().x, 3 * rotor->extent.Size().y) << node.name;
    }
    EXPECT_GE(rotors, 1);
}

TEST_P(SteamSets, IsClosedAndWithinItsBudgets) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::Reduced);
}

// The nodes that each exhibit's flags stand on, links included.
const SteamSet Sets[] = {
    {"pwr_turbine",
     {"high_pressure", "low_pressure", "blades", "fixed_vanes", "valves", "bearing", "reheater",
      "frame", "foundation"}},
    {"bwr_turbine",
     {"high_pressure", "low_pressure", "reheater", "condenser", "bypass", "shielding", "frame",
      "foundation"}},
    {"sf_turbine",
     {"high_pressure", "intermediate_pressure", "low_pressure", "blades", "reheat_line",
      "condenser", "frame", "foundation"}},
    {"pwr_generator",
     {"rotor", "stator_core", "stator_winding", "exciter", "coolers", "terminals", "bearing",
      "frame"}},
    {"bwr_generator",
     {"rotor", "stator_core", "slip_rings", "coolers", "bus_ducts", "step_up_transformer",
      "bearing", "frame"}},
    {"sf_generator",
     {"rotor", "stator_core", "exciter", "bearing", "coolers", "terminals", "frame",
      "stator_winding"}},
};

INSTANTIATE_TEST_SUITE_P(Exhibits, SteamSets, testing::ValuesIn(Sets), Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
