#include <gtest/gtest.h>

#include "../exhibit_checks.h"

namespace Modeller {
namespace {

/// One of the power house's machines: the nodes its flags stand on, and the parts that turn
/// about the upright of their shaft.
struct Unit {
    const char* label;
    std::vector<const char*> flagged;
    std::vector<const char*> turning;
};

const std::vector<Unit>& Units() {
    static const std::vector<Unit> units{
        {"hydro_francis",
         {"spiral_case", "stay_vanes", "guide_vanes", "runner_anchor", "shaft", "draft_tube",
          "head_cover"},
         {"runner"}},
        {"hydro_kaplan",
         {"spiral_case", "guide_vanes", "runner_anchor", "head_cover", "shaft", "draft_tube"},
         {"runner"}},
        {"hydro_generator",
         {"stator", "rotor_anchor", "thrust_bearing", "exciter", "coolers"},
         {"rotor"}},
    };
    return units;
}

void PrintTo(const Unit& unit, std::ostream* out) { *out << unit.label; }

class HydroUnits : public testing::TestWithParam<Unit> {};

TEST_P(HydroUnits, HasTheStillNodesItsFlagsStandOn) {
    Testing::ExpectStillNodes(Testing::Built(GetParam().label), GetParam().flagged);
}

TEST_P(HydroUnits, TurnsEachShaftAboutItsOwnUpright) {
    const Model& model = Testing::Built(GetParam().label);
    for (const char* name : GetParam().turning) {
        const auto part = Testing::FindMoving(model, name);
        if (!part) continue;
        // The coupling at the top of what turns is centred on its pivot, or the part would
        // wobble round the hall; the blades below need not be, five of them are not.
        Bounds coupling;
        for (const Mesh& mesh : model.meshes) {
            if (mesh.node != name) continue;
            for (const Vertex& v : mesh.vertices)
                if (v.position.y >= part->extent.max.y - 0.05f) coupling.Include(v.position);
        }
        ASSERT_LT(coupling.min.x, coupling.max.x) << name;
        const Vec3 pivot = part->Pivot();
        EXPECT_NEAR(coupling.Center().x, pivot.x, 0.02f) << name;
        EXPECT_NEAR(coupling.Center().z, pivot.z, 0.02f) << name;
    }
}

TEST_P(HydroUnits, IsClosedAndWithinItsBudget) {
    Testing::ExpectClosedAndWithinBudgets(Testing::Built(GetParam().label), GetParam().label,
                                          Testing::ForTable::Reduced);
}

INSTANTIATE_TEST_SUITE_P(Exhibits, HydroUnits, testing::ValuesIn(Units()), Testing::ByLabel{});

}  // namespace
}  // namespace Modeller
