#include <gtest/gtest.h>

#include <map>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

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

class Underground : public testing::TestWithParam<Exhibit> {
protected:
    static const Model& Built(const char* label) {
        static std::map<std::string, Model> built;
        auto found = built.find(label);
        if (found == built.end()) found = built.emplace(label, *Build(label)).first;
        return found->second;
    }
};

TEST_P(Underground, HasTheStillNodesItsFlagsStandOn) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().flagged) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_P(Underground, TurnsEachPartAboutItsOwnAxis) {
    const Model& model = Built(GetParam().label);
    for (const auto& [name, axis] : GetParam().turning) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        // Across the axis, what turns is centred on the pivot, or it would wobble as it turns.
        Bounds part;
        for (const Mesh& mesh : model.meshes)
            if (mesh.node == name) part.Include(mesh.Extent());
        ASSERT_FALSE(part.Empty()) << name;
        const Vec3 off = (part.min + part.max) / 2.0f - node->pose.position;
        const Vec3 across = off - axis * glm::dot(off, axis);
        EXPECT_LT(glm::length(across), 0.03f * glm::length(part.Size())) << name;
    }
    for (const char* name : GetParam().sliding) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
    }
}

TEST_P(Underground, IsClosedAndWithinItsBudget) {
    const Model& model = Built(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(MakeTableCopy(model).TriangleCount(), TableTriangles);
}

INSTANTIATE_TEST_SUITE_P(Exhibits, Underground, testing::ValuesIn(Exhibits()),
                         [](const testing::TestParamInfo<Exhibit>& exhibit) {
                             return std::string(exhibit.param.label);
                         });

}  // namespace
}  // namespace Modeller
