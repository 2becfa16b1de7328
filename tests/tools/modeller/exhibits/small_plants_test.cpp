#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

/// An exhibit of the family, the still nodes its flags stand on, and its moving parts with the
/// axis each turns about.
struct Exhibit {
    const char* label;
    std::vector<const char*> flags;
    std::vector<std::pair<const char*, Vec3>> moving;
};

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

const std::vector<Exhibit>& Family() {
    static const std::vector<Exhibit> family{
        {"smallhydro_banki",
         {"inlet", "guide_vane", "runner_disc", "first_pass", "second_pass", "casing", "generator",
          "penstock"},
         {{"runner", {1, 0, 0}}}},
        {"smallhydro_power_plant",
         {"weir", "fish_pass", "trash_rack", "headrace", "machine_house", "tailrace",
          "bridge_deck"},
         {{"runner", {1, 0, 0}}}},
        {"biomas_biogas",
         {"silage_clamp", "feeder", "digester", "stirrer", "gas_dome", "engine", "generator",
          "flare", "digestate_store"},
         {{"stirrer_propeller", {0, 0, 1}}, {"flywheel", {1, 0, 0}}}},
    };
    return family;
}

class SmallPlants : public testing::TestWithParam<Exhibit> {};

TEST_P(SmallPlants, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().flags);
}

TEST_P(SmallPlants, TurnsEachMovingPartAboutItsOwnAxis) {
    const Model& model = Testing::Built(GetParam().label);
    for (const auto& [name, axis] : GetParam().moving) {
        // Across the axis the part is centred on its pivot, or it would swing round it.
        if (const auto part = Testing::FindMoving(model, name)) {
            EXPECT_LT(part->OffAxis(axis), 0.02f) << name;
        }
    }
}

TEST_P(SmallPlants, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::AsBuilt);
}

INSTANTIATE_TEST_SUITE_P(Family, SmallPlants, testing::ValuesIn(Family()), Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
