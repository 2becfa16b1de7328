/*
 * Lays out a box-shaped house on the gallery table and checks its scale, its flags and its labels.
 * OnMeadow builds the house off centre at a chosen size, and LaidOut plans the exhibit and runs
 * the table layout on it. The tests vary the size to change which limit decides the scale and how
 * tightly the anchors crowd. Positions in the table plan are in the table's space, reached from
 * the model's by scaling first and then adding the offset.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "cooker/exhibits/label_layout.h"
#include "cooker/exhibits/solid_rays.h"
#include "cooker/exhibits/table_layout.h"
#include "engine/math/rotation.h"
#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "tools/cooker/planned_exhibit.h"

namespace Testing {
namespace {

using Cooker::GalleryTable;
using Engine::Vec3;

// The window has its table label fixed, the sign is for full size only, and the tree's anchor is
// far out on the meadow. These are the exceptions that the tests look for.
constexpr std::string_view Flags = R"(flags:
  roof:
  chimney:
  door:
  bell:
  window: {table_label: [0.4, 0.5, -0.3]}
  tree:
  sign: {only: full}
locations:
  gate: {at: [0, 0, -10]}
  lawn: {at: [5, 0, -5]}
  yard: {at: [-5, 0, -5]}
)";

/// A meadow to leave off the table, and on it a box `size` big standing on (x, z) = (2, 1).
Modeller::Model OnMeadow(Vec3 size) {
    using namespace Modeller;
    // The house is away from the origin on purpose, so that a layout that forgot to centre it
    // would fail.
    const Vec3 middle{2, size.y / 2, 1};
    Model model = Box({100, 0.2f, 100}, GreenPaint).At(0, -0.2f, 0).As(Walkable | Surroundings) +
                  Box(size, RedPaint).At(2, 0, 1);
    const Vec3 top = middle + Vec3{0, size.y / 2, 0};
    model.Anchor("roof", top);
    model.Anchor("chimney", top + Vec3{size.x / 4, 0, 0});
    model.Anchor("bell", top - Vec3{size.x / 4, 0, 0});
    model.Anchor("door", middle - Vec3{0, 0, size.z / 2});
    // A node with the prefix "table_" takes the place of the flag's own on the table. It is a
    // quarter of the height lower than "door", so the tests can tell which was used.
    model.Anchor("table_door", middle - Vec3{0, size.y / 4, size.z / 2});
    model.Anchor("window", middle + Vec3{size.x / 2, 0, 0});
    model.Anchor("tree", {30, 0, 30});
    model.Anchor("sign", top);
    return model;
}

// Shared by the texts given to the layout and by the boxes measured in the last test, so both have
// the same length.
std::string LabelOf(const std::string& flag) { return fmt::format("The {} of the house", flag); }

std::vector<Cooker::ExhibitTexts> Labels() {
    Cooker::ExhibitTexts english{.locale = "en"};
    for (const char* flag : {"roof", "chimney", "door", "bell", "window", "tree", "sign"})
        english.flags[flag].label = LabelOf(flag);
    return {english};
}

std::unique_ptr<PlannedExhibit> LaidOut(Vec3 size) {
    auto house = std::make_unique<PlannedExhibit>(Flags, OnMeadow(size));
    const Modeller::RayScene solids = Cooker::FullSizeSolids(house->model);
    Cooker::LayOutTable(house->plan, house->exhibit, Labels(), house->museum, house->model, solids);
    return house;
}

TEST(TableLayout, TheModelFitsTheTopStandingInItsMiddleWithoutItsSurroundings) {
    // The smallest of three ratios decides, from limits of 1.1 in width, 0.8 in height and 0.7 in
    // depth. For {20, 1, 4} they are 1.1 / 20 = 0.055, 0.8 / 1 = 0.8 and 0.7 / 4 = 0.175, so the
    // width wins.
    const std::vector<std::pair<Vec3, float>> cases{{{1, 10, 1}, 0.08f},   // Its height fits.
                                                    {{20, 1, 4}, 0.055f},  // Its width.
                                                    {{2, 1, 10}, 0.07f}};  // Its depth.
    for (const auto& [size, scale] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", size.x, size.y, size.z));
        // Copied, because the house that owns the plan is gone at the end of this statement and a
        // reference would dangle.
        const Scenes::TablePlan table = LaidOut(size)->plan.table;
        // For {1, 10, 1} the corner (1.5, 0, 0.5) shrinks to (0.12, 0, 0.04) and has to land on
        // (-0.04, 0, -0.04), so the offset is (-0.16, 0, -0.08).
        EXPECT_NEAR(table.scale, scale, 1e-5f);
        const Engine::Bounds& bounds = table.bounds;
        EXPECT_NEAR(bounds.min.y, 0, 1e-5f);
        EXPECT_NEAR(bounds.Center().x, 0, 1e-5f);
        EXPECT_NEAR(bounds.Center().z, 0, 1e-5f);
        EXPECT_LE(bounds.Size().x, GalleryTable::FootprintWidth + 1e-5f);
        EXPECT_LE(bounds.Size().z, GalleryTable::FootprintDepth + 1e-5f);
        EXPECT_LE(bounds.Size().y, GalleryTable::MostHeight + 1e-5f);
        // Where the box's corner lands, the offset and the scale take it.
        EXPECT_LT(
            glm::distance(table.offset + table.scale * Vec3{2 - size.x / 2, 0, 1 - size.z / 2},
                          bounds.min),
            1e-5f);
    }
}

TEST(TableLayout, FlagsAreAnchoredInTheTablesSpaceAndThoseOutInTheSurroundingsStayOff) {
    const auto house = LaidOut({2, 1, 1});
    const Scenes::TablePlan& table = house->plan.table;
    std::vector<std::string> ids;
    for (const Scenes::FlagPlan& flag : table.flags) ids.push_back(flag.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"roof", "chimney", "door", "bell", "window", "enter"}));
    const auto placed = [&](const char* node) {
        return table.offset + table.scale * house->model.Find(node)->pose.position;
    };
    EXPECT_LT(glm::distance(table.flags[0].anchor, placed("roof")), 1e-5f);
    EXPECT_LT(glm::distance(table.flags[2].anchor, placed("table_door")), 1e-5f);
    // The author's label is already in the table's space, so it is neither scaled nor moved.
    EXPECT_EQ(table.flags[4].label, Vec3(0.4f, 0.5f, -0.3f));

    // The way into the full-size scene is added after the exhibit's own flags. Its label is
    // centred above the model, at the front edge.
    const Scenes::FlagPlan& enter = table.flags.back();
    EXPECT_EQ(enter.sceneName, "yard");
    EXPECT_GT(enter.label.y, table.bounds.max.y);
    EXPECT_NEAR(enter.label.x, 0, 1e-5f);
    EXPECT_NEAR(enter.label.z, table.bounds.min.z, 1e-5f);
}

TEST(TableLayout, LabelsStandClearOfTheModelAndOfEachOtherAsTheVisitorSeesThem) {
    // At a scale of 0.55 the roof's and the chimney's anchors are 0.275 apart. The tall house
    // shrinks to 0.08, which brings them within 0.02 and makes the labels compete for room.
    for (const Vec3 size : {Vec3{2, 1, 1}, Vec3{1, 10, 1}}) {
        SCOPED_TRACE(size.y);
        const auto house = LaidOut(size);
        const Scenes::TablePlan& table = house->plan.table;
        // The model as it stands on the table. Scaling has to come before the move, or the offset
        // would be scaled too.
        const Modeller::RayScene placed{house->model.Without(Modeller::Surroundings)
                                            .Scaled(table.scale)
                                            .At(table.offset)
                                            .meshes};
        std::vector<Cooker::LabelBox> boxes;
        for (const Scenes::FlagPlan& flag : table.flags) {
            SCOPED_TRACE(flag.id);
            const float distance = glm::distance(flag.label, GalleryTable::Eyes);
            EXPECT_GE(flag.textSize, distance * std::tan(Engine::Radians(0.75f)) - 1e-5f);
            const bool icon = flag.id == "enter";
            // The text for "enter" has to equal the English enterLabel that PlannedExhibit sets,
            // or the box measured here would not be the one laid out.
            boxes.push_back(Cooker::LabelFacing(
                flag.label, GalleryTable::Eyes,
                Cooker::SizeOfLabel(Cooker::Letters(icon ? "Visit at full size" : LabelOf(flag.id)),
                                    icon, flag.textSize)));
            // Comes after the box is stored, so these two skip only the test against the model and
            // still count in the overlaps below.
            if (icon || flag.id == "window") continue;  // The author's and the one in front.
            for (const Vec3 point : boxes.back().Samples(5, 3)) {
                const Vec3 sight = glm::normalize(point - GalleryTable::Eyes);
                // The ray runs on to 4 whatever the distance of the label, so the model may be
                // neither in front of the label nor behind it.
                EXPECT_FALSE(placed.Occluded(GalleryTable::Eyes, sight, 0, 4));
            }
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(Cooker::Overlap(GalleryTable::Eyes, boxes[i], boxes[j]))
                    << table.flags[i].id << " " << table.flags[j].id;
            }
        }
    }
}

}  // namespace
}  // namespace Testing
