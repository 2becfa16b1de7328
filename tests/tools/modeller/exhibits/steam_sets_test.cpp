#include <gtest/gtest.h>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

namespace Modeller {
namespace {

/// An exhibit of a turbine or a generator, and the nodes its flags stand on.
struct SteamSet {
    const char* label;
    std::vector<const char*> flags;
};

void PrintTo(const SteamSet& set, std::ostream* out) { *out << set.label; }

class SteamSets : public testing::TestWithParam<SteamSet> {
protected:
    static const Model& Built(const char* label) {
        static std::map<std::string, Model> built;
        auto found = built.find(label);
        if (found == built.end()) found = built.emplace(label, *Build(label)).first;
        return found->second;
    }
};

TEST_P(SteamSets, HasTheStillNodesItsFlagsStandOn) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().flags) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_P(SteamSets, TurnsEachRotorAboutTheShaft) {
    const Model& model = Built(GetParam().label);
    int rotors = 0;
    for (const Node& node : model.nodes) {
        if (!node.moving) continue;
        ++rotors;
        Bounds turning;
        for (const Mesh& mesh : model.meshes)
            if (mesh.node == node.name) turning.Include(mesh.Extent());
        ASSERT_FALSE(turning.Empty()) << node.name;
        // The shaft runs along x: what turns is centred on the pivot across it, and long along it.
        const Vec3 middle = turning.Center(), pivot = node.pose.position;
        EXPECT_NEAR(middle.y, pivot.y, 0.02f) << node.name;
        EXPECT_NEAR(middle.z, pivot.z, 0.02f) << node.name;
        EXPECT_GT(turning.max.x - turning.min.x, 3 * (turning.max.y - turning.min.y)) << node.name;
    }
    EXPECT_GE(rotors, 1);
}

TEST_P(SteamSets, IsClosedAndWithinItsBudgets) {
    const Model& model = Built(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(MakeTableCopy(model).TriangleCount(), TableTriangles);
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

INSTANTIATE_TEST_SUITE_P(Exhibits, SteamSets, testing::ValuesIn(Sets),
                         [](const testing::TestParamInfo<SteamSet>& info) {
                             return std::string{info.param.label};
                         });

}  // namespace
}  // namespace Modeller
