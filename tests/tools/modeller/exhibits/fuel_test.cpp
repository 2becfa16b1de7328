#include <gtest/gtest.h>

#include <map>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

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

const Model& Built(const char* label) {
    static std::map<std::string, Model> built;
    auto found = built.find(label);
    if (found == built.end()) found = built.emplace(label, *Build(label)).first;
    return found->second;
}

void PrintTo(const Exhibit& exhibit, std::ostream* out) { *out << exhibit.label; }

class Fuel : public testing::TestWithParam<Exhibit> {};

TEST_P(Fuel, HasTheStillNodesItsFlagsStandOn) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().anchors) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_P(Fuel, MovesEachPartAboutItsOwnAxis) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().moving) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node && node->moving) << name;
        Bounds part;
        for (const Mesh& mesh : model.meshes)
            if (mesh.node == name) part.Include(mesh.Extent());
        ASSERT_FALSE(part.Empty()) << name;
        // A pivot off the part's own axis would swing or slide it through what holds it.
        const Vec3 middle = part.Center(), pivot = node->pose.position;
        EXPECT_NEAR(middle.x, pivot.x, 0.05f) << name;
        EXPECT_NEAR(middle.z, pivot.z, 0.05f) << name;
    }
}

TEST_P(Fuel, IsClosedAndWithinItsBudgets) {
    const Model& model = Built(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    // The lattices go to the table as coarse stand-ins, which fit it as built.
    EXPECT_LE(model.Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

INSTANTIATE_TEST_SUITE_P(Exhibits, Fuel, testing::ValuesIn(Exhibits()),
                         [](const testing::TestParamInfo<Exhibit>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace Modeller
