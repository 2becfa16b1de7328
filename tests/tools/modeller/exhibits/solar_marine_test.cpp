#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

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

TEST_P(SolarAndMarine, IsClosedAndWithinItsBudgets) {
    const Model model = *Build(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    // What the table is made from fits it as built, so that the copy is not reduced until its
    // small parts, the modules and rams, melt away.
    EXPECT_LE(model.Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

TEST_P(SolarAndMarine, StandsItsFlagsOnStillNodes) {
    const Model model = *Build(GetParam().label);
    for (const char* name : GetParam().stillNodes) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name << " is carried by " << node->parent;
    }
}

TEST_P(SolarAndMarine, TurnsEachMovingPartAboutAPivotWithinIt) {
    const Model model = *Build(GetParam().label);
    for (const char* name : GetParam().movingNodes) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        Bounds part{Vec3{1e9f}, Vec3{-1e9f}};
        for (const Mesh& mesh : model.meshes) {
            if (mesh.node != name) continue;
            part.min = glm::min(part.min, mesh.Extent().min);
            part.max = glm::max(part.max, mesh.Extent().max);
        }
        ASSERT_LE(part.min.x, part.max.x) << name << " has no meshes";
        // A pivot outside its part would swing it round the scene in place of turning it.
        const Vec3 pivot = node->pose.position;
        constexpr float Margin = 0.05f;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(pivot[axis], part.min[axis] - Margin) << name << " axis " << axis;
            EXPECT_LE(pivot[axis], part.max[axis] + Margin) << name << " axis " << axis;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exhibits, SolarAndMarine, testing::ValuesIn(Exhibits()),
                         [](const testing::TestParamInfo<Exhibit>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace Modeller
