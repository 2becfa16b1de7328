#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

/// A part that turns, and the axis through its pivot that it turns about.
struct Turning {
    const char* name;
    Vec3 axis;
};

/// An exhibit cut open into the ground: the nodes its flags stand on, its parts that turn and
/// the ones that only rise and fall.
struct Exhibit {
    const char* label;
    std::vector<const char*> flagged;
    std::vector<Turning> turning;
    std::vector<const char*> sliding;
};

const std::vector<Exhibit>& Exhibits() {
    static const std::vector<Exhibit> exhibits{
        {"hydro_pumped_storage",
         {"upper_reservoir", "headrace", "surge_tank", "shaft", "cavern", "inlet_valve",
          "runner_anchor", "stator", "tailrace", "lower_reservoir", "day_and_night"},
         {{"runner", {0, 1, 0}}, {"rotor", {0, 1, 0}}, {"day_and_night_disc", {0, 0, 1}}},
         {"upper_water", "lower_water"}},
        {"geothermal_hdr",
         {"injection_well", "production_well", "fractured_rock", "depth_scale", "wellhead",
          "heat_exchanger", "turbine", "generator", "air_coolers"},
         {{"turbine_rotor", {1, 0, 0}}, {"fan", {0, 1, 0}}, {"fan_4", {0, 1, 0}}},
         {}},
    };
    return exhibits;
}

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

class Underground : public testing::TestWithParam<Exhibit> {};

TEST_P(Underground, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().flagged);
}

TEST_P(Underground, TurnsEachPartAboutItsOwnAxis) {
    const Model& model = Testing::Built(GetParam().label);
    for (const auto& [name, axis] : GetParam().turning) {
        // Across the axis, what turns is centred on the pivot, or it would wobble as it turns.
        if (const auto part = Testing::FindMoving(model, name)) {
            EXPECT_LT(part->OffAxis(axis), 0.03f * glm::length(part->extent.Size())) << name;
        }
    }
    for (const char* name : GetParam().sliding) {
        EXPECT_TRUE(Testing::FindMoving(model, name));
    }
}

TEST_P(Underground, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::Reduced);
}

INSTANTIATE_TEST_SUITE_P(Exhibits, Underground, testing::ValuesIn(Exhibits()), Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
