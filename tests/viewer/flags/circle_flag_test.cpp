/*
 * Checks the round flag icons: their picture, their size, the title that pops up under the mouse
 * and the record sent to the host when a flag opens. The fixture asks for circle flags and loads
 * the flags' texts; a test then adds its points, makes the manager and only after that hovers,
 * clicks or activates. Records for the host go to standard output, so the tests capture it around
 * the calls that matter.
 */
#include "viewer/flags/circle_flag.h"

#include "flag_rig.h"
#include "game/core/app.h"
#include "viewer/scene_data.h"

namespace Viewer::Testing {
namespace {

/// Circle flags, as the host asks for them, over a plain flag and a scene flag.
class CircleFlagTest : public FlagRig {
protected:
    CircleFlagTest() {
        AppEnvironment::DisableDesktopFlags = true;
        Spawn<Game::App>().SetLocale("en");
        // The two entries differ in kind: "pump" is a plain flag, while "hall" leads to a scene
        // and so gets the scene picture. The file lies under the locale set above.
        content.Write("resources/scenes/en/plant.json", R"({"flags": [
            {"id": "pump", "label": "Pump"},
            {"id": "hall", "label": "Hall", "scene": "turbine_hall"}]})");
        Spawn<SceneData>().Init("plant");
    }

    static CircleFlag& View(const FlagPoint& point) { return *FlagOf(point).circleFlag; }
    static const Engine::SpritePtr& Picture(const FlagPoint& point) {
        return View(point)
            .flagCircleGraphics->GetObject()
            .GetComponent<Engine::Image>()
            ->GetSprite();
    }
    static float IconSize(const FlagPoint& point) {
        return Engine::RectOf(*View(point).flagCircleGraphics).Width();
    }
    static CircleFlagLabel& Title(const FlagPoint& point) { return *View(point).circleFlagLabel; }
    // Calls the handler directly, so no pointer has to be placed over the icon.
    static void Hover(const FlagPoint& point, bool enter) {
        Engine::HoverHandler& handler = View(point);
        if (enter) {
            handler.OnPointerEnter({});
        } else {
            handler.OnPointerExit({});
        }
    }
};

TEST_F(CircleFlagTest, TheIconShowsTheFlagsKindAndGrowsSelectedWhileActive) {
    const FlagPoint& plain = AddPoint("pump", {0, 0, 10});
    const FlagPoint& scene = AddPoint("hall", {2, 0, 10});
    FlagsManager& manager = MakeManager();
    const FlagCircleGraphics& graphics = *View(scene).flagCircleGraphics;
    EXPECT_EQ(Picture(plain), View(plain).flagCircleGraphics->defaultSprite);
    EXPECT_EQ(Picture(scene), graphics.sceneSprite);

    ::testing::internal::CaptureStdout();
    manager.ActivateFlag(&FlagOf(scene), false);
    Wait(0.1f);
    // It springs past its size before it settles.
    EXPECT_GT(IconSize(scene), CircleFlag::ActiveSize);
    // Activated again, it sends the details again and stays large.
    manager.ActivateFlag(&FlagOf(scene), false);
    // Time for the spring to come to rest, so that the size can be compared closely.
    Wait(1);
    const std::string records = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Picture(scene), graphics.selectedSprite);
    EXPECT_NEAR(IconSize(scene), CircleFlag::ActiveSize, 0.01f);
    const std::string record =
        R"({"record":"OpenFlagDetail","data":{"title":"Hall","text":"","sceneId":"turbine_hall",)"
        R"("links":[]}})"
        "\n";
    // Compared whole: one record for each of the two activations and nothing else in between.
    EXPECT_EQ(records, record + record);

    ::testing::internal::CaptureStdout();
    manager.DeactivateActiveFlag();
    Wait(1);
    // Closing a flag from this side sends the host nothing.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Picture(scene), graphics.sceneSprite);
    EXPECT_NEAR(IconSize(scene), CircleFlag::InactiveSize, 0.01f);
}

TEST_F(CircleFlagTest, TheTitlePopsUpUnderTheMouseAndShrinksAwayFromWhereItStands) {
    const FlagPoint& point = AddPoint("hall", {0, 0, 10});
    MakeManager();
    CircleFlagLabel& title = Title(point);
    EXPECT_EQ(title.labelText->Text(), "HALL");
    EXPECT_FALSE(title.GetObject().ActiveSelf());

    Hover(point, true);
    // Stops in the middle of the pop, so that the shrink has to begin from a size other than the
    // full one.
    Wait(0.1f);
    const float partly = title.GetObject().LocalScale().x;
    EXPECT_GT(partly, 0.3f);
    EXPECT_LT(partly, 1);
    Hover(point, false);
    Step();
    // One frame later the title is a little smaller than where it stood; a shrink that began at
    // full size would make it jump up first.
    EXPECT_LT(title.GetObject().LocalScale().x, partly);
    EXPECT_GT(title.GetObject().LocalScale().x, 0.1f);
    // Back during the shrink, it pops again from nothing.
    Hover(point, true);
    // Checked without a step: the restart sets the scale to nothing at once. Only x and y take
    // part, z stays 1.
    EXPECT_EQ(title.GetObject().LocalScale(), (Engine::Vec3{0, 0, 1}));
    Wait(0.5f);
    // An exact comparison, so the pop must end on 1 itself and not merely near it.
    EXPECT_EQ(title.GetObject().LocalScale(), (Engine::Vec3{1}));
    Hover(point, false);
    Wait(0.3f);
    EXPECT_FALSE(title.GetObject().ActiveSelf());
}

TEST_F(CircleFlagTest, OnATouchScreenNoTitlePopsUpButTheFlagStillOpens) {
    // Set before the flags are made, as the host's settings would be.
    AppEnvironment::IsMobile = true;
    const FlagPoint& point = AddPoint("pump", {0, 0, 10});
    FlagsManager& manager = MakeManager();
    Hover(point, true);
    Wait(0.5f);
    EXPECT_FALSE(Title(point).GetObject().ActiveSelf());
    ::testing::internal::CaptureStdout();
    // Stands for the tap. The record is read back without a step, so the flag must open within the
    // call itself.
    View(point).flagCircleGraphics->GetObject().GetComponent<FlagClickArea>()->OnFlagClick();
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                ::testing::HasSubstr(R"("title":"Pump")"));
    EXPECT_EQ(manager.ActiveFlag(), &FlagOf(point));
}

}  // namespace
}  // namespace Viewer::Testing
