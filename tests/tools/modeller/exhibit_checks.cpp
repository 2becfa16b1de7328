/*
 * Gives the tests of exhibits one set of checks on a model's nodes, triangle counts and moving
 * parts. Failures are recorded without stopping the test, so one run can report several, and a
 * name that is not found counts as a failure itself. Built supplies the models, and FindMoving the
 * parts whose pivots can then be measured.
 */
#include "exhibit_checks.h"

#include <map>

#include "modeller/model/registry.h"
#include "modeller/process/copies.h"
#include "solid_checks.h"

namespace Testing {

using namespace Modeller;

const Model& Built(std::string_view label) {
    // A map keeps its elements in place as others are added, so references returned earlier stay
    // good. The transparent std::less<> lets a string_view be looked up without making a string.
    static std::map<std::string, Model, std::less<>> built;
    auto found = built.find(label);
    if (found == built.end()) {
        std::optional<Model> model = Build(label);
        EXPECT_TRUE(model) << "no model is registered as " << label;
        // An unknown label is stored too, as an empty model, so its failure is recorded at the
        // first request only.
        found = built.emplace(label, model ? std::move(*model) : Model{}).first;
    }
    return found->second;
}

void ExpectStillNodes(const Model& model, std::span<const char* const> names) {
    for (const char* name : names) {
        const Node* node = model.Find(name);
        if (!node) {
            ADD_FAILURE() << "no node " << name;
            continue;
        }
        EXPECT_FALSE(node->moving) << name;
        EXPECT_TRUE(node->parent.empty()) << name << " is carried by " << node->parent;
    }
}

void ExpectStillNodes(const Model& model, std::initializer_list<const char*> names) {
    ExpectStillNodes(model, std::span{names.begin(), names.size()});
}

void ExpectWithinBudgets(const Model& model, std::string_view label, ForTable table) {
    EXPECT_LE(Bake(model).TriangleCount(), FullSizeTriangles) << label;
    const Model forTable =
        table == ForTable::AsBuilt ? model.Without(Surroundings | Detail) : MakeTableCopy(model);
    EXPECT_LE(forTable.TriangleCount(), TableTriangles) << label;
}

void ExpectAbove(const Model& model, std::initializer_list<const char*> names, float height) {
    for (const char* name : names) {
        if (const Node* node = model.Find(name)) {
            EXPECT_GT(node->pose.position.y, height) << name;
        } else {
            ADD_FAILURE() << "no node " << name;
        }
    }
}

void ExpectClosedAndWithinBudgets(const Model& model, std::string_view label, ForTable table) {
    // A string_view need not end in a null character, hence the string, which lives until the call
    // returns.
    ExpectClosedAndOutward(model, std::string{label}.c_str());
    ExpectWithinBudgets(model, label, table);
}

float MovingPart::OffAxis(Vec3 axis) const {
    // Taking away the share along the axis leaves the distance across it: an offset of (3, 4, 0)
    // from an upright axis gives 3.
    const Vec3 off = extent.Center() - Pivot();
    return glm::length(off - axis * glm::dot(off, axis));
}

bool MovingPart::HoldsPivot(float margin) const {
    // Compared axis by axis with the edges included: for an extent from 0 to 2 and a margin of
    // 0.1, a pivot at -0.05 is held.
    return glm::all(glm::greaterThanEqual(Pivot(), extent.min - margin)) &&
           glm::all(glm::lessThanEqual(Pivot(), extent.max + margin));
}

std::optional<MovingPart> FindMoving(const Model& model, std::string_view name) {
    const Node* node = model.Find(name);
    if (!node || !node->moving) {
        ADD_FAILURE() << name << (node ? " stands still" : " is missing");
        return std::nullopt;
    }
    // The extent starts empty and grows by the meshes that name this very node; those of its
    // children are not counted.
    MovingPart part{node, {}};
    for (const Mesh& mesh : model.meshes)
        if (mesh.node == name) part.extent.Include(mesh.Extent());
    if (part.extent.Empty()) {
        ADD_FAILURE() << name << " carries no meshes";
        return std::nullopt;
    }
    return part;
}

}  // namespace Testing
