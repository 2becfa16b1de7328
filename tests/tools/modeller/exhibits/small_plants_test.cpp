#include <gtest/gtest.h>

#include <map>

#include "../solid_checks.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"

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

class SmallPlants : public testing::TestWithParam<Exhibit> {
protected:
    static const Model& Built(const char* label) {
        static std::map<std::string, Model> built;
        auto found = built.find(label);
        if (found == built.end()) found = built.emplace(label, *Build(label)).first;
        return found->second;
    }
};

TEST_P(SmallPlants, HasTheStillNodesItsFlagsStandOn) {
    const Model& model = Built(GetParam().label);
    for (const char* name : GetParam().flags) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_FALSE(node->moving) << name;
        // A flag on a child of a moving part would travel with it.
        EXPECT_TRUE(node->parent.empty()) << name;
    }
}

TEST_P(SmallPlants, TurnsEachMovingPartAboutItsOwnAxis) {
    const Model& model = Built(GetParam().label);
    for (const auto& [name, axis] : GetParam().moving) {
        const Node* node = model.Find(name);
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(node->moving) << name;
        Bounds turning{Vec3{1e9f}, Vec3{-1e9f}};
        for (const Mesh& mesh : model.meshes) {
            if (mesh.node != name) continue;
            turning.min = glm::min(turning.min, mesh.Extent().min);
            turning.max = glm::max(turning.max, mesh.Extent().max);
        }
        ASSERT_LT(turning.min.x, turning.max.x) << name;
        // Across the axis the part is centred on its pivot, or it would swing round it.
        const Vec3 middle = (turning.min + turning.max) / 2.0f - node->pose.position;
        const Vec3 across = middle - axis * glm::dot(middle, axis);
        EXPECT_LT(glm::length(across), 0.02f) << name;
    }
}

TEST_P(SmallPlants, IsClosedAndWithinItsBudget) {
    const Model& model = Built(GetParam().label);
    Testing::ExpectClosedAndOutward(model, GetParam().label);
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles);
    EXPECT_LE(model.Without(Surroundings | Detail).TriangleCount(), TableTriangles);
}

INSTANTIATE_TEST_SUITE_P(Family, SmallPlants, testing::ValuesIn(Family()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Modeller
