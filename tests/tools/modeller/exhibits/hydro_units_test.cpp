#include <gtest/gtest.h>

#include <map>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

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

class HydroUnits : public testing::TestWithParam<Unit> {
protected:
    static const Model& Built(const char* label) {
        static std::map<std::string, Model> built;
        auto found = built.find(label);
        if (found == built.end()) found = built.emplace(label, *Build(label)).first;
        return found->second;
    }
};

TEST_P(HydroUnits, HasTheStillNodesItsFlagsStandOn) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().flagged) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_P(HydroUnits, TurnsEachShaftAboutItsOwnUpright) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().turning) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        // The coupling at the top of what turns is centred on its pivot, or the part would
        // wobble round the hall; the blades below need not be, five of them are not.
        float top = -1e9f;
        for (const Mesh& mesh : model.meshes)
            if (mesh.node == name) top = std::max(top, mesh.Extent().max.y);
        Bounds coupling{Vec3{1e9f}, Vec3{-1e9f}};
        for (const Mesh& mesh : model.meshes) {
            if (mesh.node != name) continue;
            for (const Vertex& v : mesh.vertices) {
                if (v.position.y < top - 0.05f) continue;
                coupling.min = glm::min(coupling.min, v.position);
                coupling.max = glm::max(coupling.max, v.position);
            }
        }
        ASSERT_LT(coupling.min.x, coupling.max.x) << name;
        const Vec3 pivot = node->pose.position;
        EXPECT_NEAR((coupling.min.x + coupling.max.x) / 2, pivot.x, 0.02f) << name;
        EXPECT_NEAR((coupling.min.z + coupling.max.z) / 2, pivot.z, 0.02f) << name;
    }
}

TEST_P(HydroUnits, IsClosedAndWithinItsBudget) {
    const Model& model = Built(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(MakeTableCopy(model).TriangleCount(), TableTriangles);
}

INSTANTIATE_TEST_SUITE_P(Exhibits, HydroUnits, testing::ValuesIn(Units()),
                         [](const testing::TestParamInfo<Unit>& unit) {
                             return std::string(unit.param.label);
                         });

}  // namespace
}  // namespace Modeller
