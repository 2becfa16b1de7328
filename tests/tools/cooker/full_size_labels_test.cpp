/*
 * Lays out the full-size labels of five flags crowded on one machine, and checks the size of their
 * text and where they stand. HallSource and Hall supply the exhibit and its model, and
 * LayOutLabels runs the two steps of the cooker on them. The tests then measure from the eyes and
 * anchors in the finished plan, so the expected sizes follow from the same plan as the actual
 * ones.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "cooker/exhibits/floor_spots.h"
#include "cooker/exhibits/full_size_labels.h"
#include "cooker/exhibits/label_layout.h"
#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "tools/cooker/planned_exhibit.h"

namespace Testing {
namespace {

using Engine::Vec3;

const Engine::Bounds Machine{{-1, 0, -1}, {1, 2, 1}};

/// A machine on the ground, with five anchors close together on its front, and a wall that hides
/// it from far down the -z side.
Modeller::Model Hall() {
    using namespace Modeller;
    Model hall = Box({80, 0.2f, 80}, GreenPaint).At(0, -0.2f, 0).As(Walkable) +
                 Box(Machine.Size(), RedPaint) + Box({10, 6, 0.2f}, WhitePaint).At(0, 0, -25);
    // Sets the anchors 0.2 m apart, from x -0.4 to 0.4, at one height on the front face. Labels
    // put straight at them would cover one another.
    int number = 0;
    for (const char* anchor : {"valve", "pump", "motor", "gauge", "pipe"}) {
        hall.Anchor(anchor, {-0.4f + 0.2f * static_cast<float>(number++), 1.5f, -1});
    }
    return hall;
}

// Flags and locations are looked up by index in the tests, so their order here matters: the pump
// is flag 1, the pipe flag 4, and near, middle and behind_the_wall are locations 0 to 2.
std::string HallSource(std::string_view pumpKeys, float nearZ) {
    return fmt::format(R"(flags:
  valve:
  pump: {}
  motor:
  gauge:
  pipe: {{label: [3, 3, -3]}}
locations:
  near: {{at: [0, 0, {}]}}
  middle: {{at: [0, 0, -12]}}
  behind_the_wall: {{at: [0, 0, -30]}}
)",
                       pumpKeys, nearZ);
}

std::vector<Cooker::ExhibitTexts> LongLabels() {
    Cooker::ExhibitTexts english{.locale = "en"};
    Cooker::ExhibitTexts czech{.locale = "cs"};
    for (const char* flag : {"valve", "pump", "motor", "gauge", "pipe"}) {
        english.flags[flag].label = "A label of some length";
        czech.flags[flag].label = "Popisek docela dlouhý, že?";  // 26 letters, longer in bytes.
    }
    return {english, czech};
}

// Standing on the floor comes first because it sets the height of each location's eye, from which
// the labels are seen and sized.
void LayOutLabels(PlannedExhibit& hall) {
    const Modeller::RayScene solids = Cooker::FullSizeSolids(hall.model);
    Cooker::StandOnFloor(hall.plan, hall.exhibit, Cooker::WalkableFloor{hall.model}, solids);
    Cooker::PlaceFullSizeLabels(hall.plan, hall.exhibit, LongLabels(), hall.model, solids);
}

// Measured to the anchor, not to the label, whose place is itself a result of the layout.
float Distance(const PlannedExhibit& hall, std::size_t location, std::size_t flag) {
    return glm::distance(hall.plan.locations[location].view.eye, hall.plan.flags[flag].anchor);
}

TEST(FullSizeLabels, TextIsOneDegreeFromTheFarthestLocationThatSeesUpToTwiceTheNearest) {
    constexpr std::size_t Near = 0;
    constexpr std::size_t Middle = 1;
    constexpr std::size_t BehindTheWall = 2;
    struct Case {
        std::string pumpKeys;
        float nearZ;
        std::function<float(const PlannedExhibit&)> sizedFor;
    };
    // Along z the pump is 7 m from a near location at -8 and 11 m from the middle one. As 11 is
    // under twice 7, the middle counts, and the text is about 11 * tan(1°) = 0.19 m. From -3 the
    // nearest is only 2 m away, so twice that is the limit. A "from" key overrides both the wall
    // and that limit.
    const std::vector<Case> cases{
        // The wall hides the farthest, so the middle one counts.
        {"", -8, [](const auto& hall) { return Distance(hall, Middle, 1); }},
        {"", -3, [](const auto& hall) { return 2 * Distance(hall, Near, 1); }},
        {"{from: behind_the_wall}", -3,
         [](const auto& hall) { return Distance(hall, BehindTheWall, 1); }},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(fmt::format("{} {}", given.pumpKeys, given.nearZ));
        PlannedExhibit hall{HallSource(given.pumpKeys, given.nearZ), Hall()};
        LayOutLabels(hall);
        EXPECT_NEAR(hall.plan.flags[1].textSize,
                    given.sizedFor(hall) * std::tan(Engine::Radians(1)), 1e-4f);
    }
}

TEST(FullSizeLabels, LabelsStandOffTheirAnchorsOutOfSolidsAndApartAsTheLocationsSeeThem) {
    PlannedExhibit hall{HallSource("", -8), Hall()};
    LayOutLabels(hall);
    const std::vector<Scenes::FlagPlan>& flags = hall.plan.flags;
    EXPECT_EQ(flags[4].label, Vec3(3, 3, -3)) << "as the author fixed it";

    const Vec3 middleEye = hall.plan.locations[1].view.eye;
    std::vector<Cooker::LabelBox> boxes;
    // The first four flags only, as the pipe's label is fixed by its key and follows none of these
    // rules.
    for (std::size_t i = 0; i < 4; ++i) {
        const Scenes::FlagPlan& flag = flags[i];
        SCOPED_TRACE(flag.id);
        EXPECT_GT(flag.label.y, flag.anchor.y);
        EXPECT_LT(flag.label.z, Machine.min.z) << "out toward the locations";
        // 26 is the letter count of the Czech label, the longer of the two languages (the English
        // one has 22), so the box is the largest that the flag needs.
        boxes.push_back(Cooker::LabelFacing(flag.label, middleEye,
                                            Cooker::SizeOfLabel(26, false, flag.textSize)));
        for (const Vec3 point : boxes.back().Samples(5, 3))
            EXPECT_FALSE(Machine.Contains(point)) << point.x << " " << point.y << " " << point.z;
    }
    // Labels that are apart in space can still cover each other from one side, so each pair is
    // tested from both eyes that have a clear view.
    for (const Vec3 eye : {hall.plan.locations[0].view.eye, middleEye}) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Cooker::Overlap(eye, boxes[i], boxes[j]))
                    << flags[i].id << flags[j].id;
        }
    }
}

}  // namespace
}  // namespace Testing
