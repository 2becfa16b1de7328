/*
 * Checks how a plan outlined from YAML gets its positions from the named nodes of a model. The
 * fixture reads the YAML, outlines the plan and fills a model with one anchor for each name that
 * the YAML needs. Each test then calls PlaceInModel and inspects the plan, or takes one node away
 * and expects a mistake at the line that names it. Because of those expected numbers, moving a
 * line of the YAML breaks the last test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "cooker/exhibits/place_in_model.h"
#include "support/temporary_folder.h"

namespace Cooker {
namespace {

constexpr std::string_view Mill = R"(flags:
  wheel:
  race: {at: [1, 2, 3]}
  sluice: {only: table}
  gears: {at: pit_wheel, label: gears_label}
  bell:
locations:
  bank: {at: [0, 0, -10]}
  loft: {at: loft_floor, look: wheel}
  yard: {at: [10, -4]}
moving:
  paddle: {spin: x, rpm: 6, phase: 0.1, lag: 0.25}
robot: robot_spot
)";

// Members are initialised in the order of their declaration, and each builds on those before it:
// the exhibit is read from a file in the folder, and the plan is outlined from the exhibit and the
// museum.
struct PlacedMill : testing::Test {
    MuseumIndex museum{.tableOfExhibit = {{"mill", "land"}}};
    Testing::TemporaryFolder folder;
    ExhibitSource exhibit = ReadExhibitSource(folder.Write("exhibit.yaml", Mill), "mill", false);
    Scenes::ExhibitPlan plan = OutlinePlan(exhibit, museum);
    Modeller::Model model;

    PlacedMill() {
        // These share one place because the tests need little more than their presence. The three
        // anchored after them have places of their own, so that a mix-up would show.
        for (const char* node : {"sluice", "pit_wheel", "gears_label", "paddle", "paddle_2",
                                 "paddle_3", "robot_spot"}) {
            model.Anchor(node, {0, 1, 0});
        }
        model.Anchor("wheel", {4, 1, 0});
        model.Anchor("bell", {0, 5, 2});
        model.Anchor("loft_floor", {0, 3, -4});
    }
};

TEST_F(PlacedMill, NamedPointsTakeTheirNodesPlaces) {
    PlaceInModel(plan, exhibit, model);
    ASSERT_EQ(plan.flags.size(), 4u);  // The sluice is only on the table.
    EXPECT_EQ(plan.flags[0].anchor, Engine::Vec3(4, 1, 0));
    EXPECT_EQ(plan.flags[1].anchor, Engine::Vec3(1, 2, 3));
    EXPECT_EQ(plan.flags[3].anchor, Engine::Vec3(0, 5, 2));
    EXPECT_EQ(plan.locations[1].spot.position, Engine::Vec3(0, 3, -4));
    EXPECT_FLOAT_EQ(plan.locations[1].spot.yaw, 45);  // Toward the wheel: +x and +z alike.
    EXPECT_EQ(plan.robot.position, Engine::Vec3(0, 1, 0));
}

TEST_F(PlacedMill, AMovingPartTakesItsNumberedFollowersEachALagBehind) {
    PlaceInModel(plan, exhibit, model);
    // The YAML names one paddle, and paddle_2 and paddle_3 are found in the model. Each is 0.25 of
    // a turn behind the last, wrapped into 0 to 1: 0.1 - 0.25 gives 0.85, and 0.1 - 0.5 gives 0.6.
    // At 6 rpm a turn takes 60 / 6 = 10 seconds, for followers too.
    ASSERT_EQ(plan.motions.size(), 3u);
    EXPECT_EQ(plan.motions[2].node, "paddle_3");
    EXPECT_FLOAT_EQ(plan.motions[0].phase, 0.1f);
    EXPECT_FLOAT_EQ(plan.motions[1].phase, 0.85f);
    EXPECT_FLOAT_EQ(plan.motions[2].phase, 0.6f);
    EXPECT_FLOAT_EQ(plan.motions[2].period, 10);
}

TEST_F(PlacedMill, ANodeThatTheModelLacksIsAMistakeWhereItIsNamed) {
    const std::vector<std::pair<std::string, int>> lacking{{"wheel", 2},       {"pit_wheel", 5},
                                                           {"gears_label", 5}, {"loft_floor", 9},
                                                           {"paddle", 12},     {"robot_spot", 13}};
    for (const auto& [node, line] : lacking) {
        SCOPED_TRACE(node);
        Modeller::Model without;
        for (const Modeller::Node& kept : model.nodes) {
            if (kept.name != node) without.Anchor(kept.name, kept.pose.position);
        }
        try {
            PlaceInModel(plan, exhibit, without);
            ADD_FAILURE() << "no mistake";
        } catch (const Mistake& mistake) {
            EXPECT_EQ(mistake.what(),
                      fmt::format("{}:{}: the model of 'mill' has no node '{}'",
                                  (folder.Path() / "exhibit.yaml").string(), line, node));
        }
    }
}

}  // namespace
}  // namespace Cooker
