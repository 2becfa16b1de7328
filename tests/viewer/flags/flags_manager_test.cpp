/*
 * Checks how the manager makes, orders, hides, relabels and activates the flags of a scene's
 * points. Most tests place points and walls, let the rig run the first frame, then change
 * something and step again, because order and visibility are worked out in a pass each frame.
 * Results are read from the flags' objects: whether they are active, their place among their
 * siblings and the height of their line. The last tests add scene data and follow a label from its
 * JSON record to the titles.
 */
#include "viewer/flags/flags_manager.h"

#include "engine/math/rotation.h"
#include "flag_rig.h"
#include "game/core/app.h"
#include "viewer/scene_data.h"

namespace Viewer::Testing {
namespace {

class FlagsManagerTest : public FlagRig {
protected:
    // Reads the flag object's own switch. A flag that is fading out still counts as shown, since
    // its object goes off only when the fade ends.
    static bool Shown(const FlagPoint& point) { return FlagOf(point).GetObject().ActiveSelf(); }
    static int DrawnAt(const FlagPoint& point) { return FlagOf(point).GetObject().SiblingIndex(); }
    // The line measures how far a flag has grown in: at full size it is 100 units for each unit of
    // the point's length.
    static float LineHeight(const FlagPoint& point) {
        return Engine::RectOf(*FlagOf(point).labelFlag->flagLine).Height();
    }
};

TEST_F(FlagsManagerTest, LowerFlagsCoverHigherOnesAndTheActiveOneCoversAll) {
    const FlagPoint& high = AddPoint("high", {0, 1, 10});
    const FlagPoint& low = AddPoint("low", {0, -1, 10});
    const FlagPoint& middle = AddPoint("middle", {0, 0, 10});
    FlagsManager& manager = MakeManager();
    // Drawn later is drawn on top.
    EXPECT_LT(DrawnAt(high), DrawnAt(middle));
    EXPECT_LT(DrawnAt(middle), DrawnAt(low));

    manager.ActivateFlag(&FlagOf(high), false);
    // Activating alone does not reorder the flags; the next frame's pass does.
    Step();
    EXPECT_GT(DrawnAt(high), DrawnAt(low));
    // The list runs opposite to the drawing order: its front is the flag drawn last, on top.
    EXPECT_EQ(manager.Flags()->front().Get(), &FlagOf(high));

    manager.DeactivateActiveFlag();
    Step();
    EXPECT_LT(DrawnAt(high), DrawnAt(middle));
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
}

TEST_F(FlagsManagerTest, AnIdFindsTheFirstFlagInTheOrderOfTheLastPass) {
    const FlagPoint& upper = AddPoint("twin", {0, 1, 10});
    const FlagPoint& lower = AddPoint("twin", {0, -1, 10});
    FlagsManager& manager = MakeManager();
    // The lower flag comes first in the list although the upper point was added first, so position
    // decides and not the order of creation.
    EXPECT_EQ(manager.GetFLagById("twin"), &FlagOf(lower));
    // Ids are compared with their case.
    EXPECT_EQ(manager.GetFLagById("Twin"), nullptr);

    manager.ActivateFlag(&FlagOf(upper), false);
    Step();
    EXPECT_EQ(manager.GetFLagById("twin"), &FlagOf(upper));
    // An id that no flag has leaves the active flag open.
    manager.ActivateFlag("nobody", true);
    EXPECT_EQ(manager.ActiveFlag(), &FlagOf(upper));
}

TEST_F(FlagsManagerTest, BeforeTheFirstFrameThereAreNoFlagsToFindOrSwitch) {
    AddPoint("hub", {0, 0, 10});
    // Built by hand because MakeManager would already run the first frame.
    Engine::Object& object = Engine::CreateObject("Flags", [](Engine::Object& flags) {
        flags.AddComponent<FlagsManager>().flagPrefab = {"Flag", BuildFlag};
        flags.AddChild("Canvas").AddComponent<Engine::Canvas>(Engine::Canvas::Space::Screen);
    });
    FlagsManager& manager = *object.GetComponent<FlagsManager>();
    EXPECT_EQ(manager.GetFLagById("hub"), nullptr);
    // Both calls find no flags yet and must pass without effect. Flags() stays empty as an
    // optional, which differs from a list with nothing in it.
    manager.SwitchFlagContentView(true);
    manager.ActivateFlag("hub", false);
    EXPECT_FALSE(manager.Flags().has_value());
    Step();
    ASSERT_TRUE(manager.Flags().has_value());
    // Without a camera they are made but neither placed nor hidden.
    EXPECT_EQ(FlagOf(*Engine::Find<FlagPoint>()).RectTransform().AnchoredPosition(),
              Engine::Vec2{0});
}

TEST_F(FlagsManagerTest, TheModelFadesAFlagOutExceptOnItsFirstHideAndItGrowsBackIn) {
    const FlagPoint& point = AddPoint("hub", {0, 0, 10});
    // The reference is const, so the point is reached again through its object to change it. A
    // length of 1.5 gives the full line of 150 units expected below.
    point.GetObject().GetComponent<FlagPoint>()->length = 1.5f;
    Engine::BoxCollider& wall = AddWall({0, 0, 5});
    MakeManager();
    EXPECT_FALSE(Shown(point)) << "the first hide is at once";

    wall.GetObject().SetPosition({0, 50, 5});
    Step();
    ASSERT_TRUE(Shown(point));
    // One frame after the wall has gone, the line is on its way from 0 to 150.
    EXPECT_GT(LineHeight(point), 0);
    EXPECT_LT(LineHeight(point), 60);
    Wait(Flag::ShowInterval);
    EXPECT_FLOAT_EQ(LineHeight(point), 150);

    wall.GetObject().SetPosition({0, 0, 5});
    Step();
    EXPECT_TRUE(Shown(point)) << "fading";
    Wait(Flag::HideInterval);
    EXPECT_FALSE(Shown(point));

    // Waits long enough for the flag to be fully back, so that the next hide would have something
    // to fade.
    wall.GetObject().SetPosition({0, 50, 5});
    Wait(1);
    ASSERT_TRUE(Shown(point));
    // Turned away, the point is behind the camera: no fade.
    cameraObject.SetRotation(Engine::Euler(0, 180, 0));
    // A single frame is enough here, whereas the wall above needed the whole HideInterval.
    Step();
    EXPECT_FALSE(Shown(point));
}

TEST_F(FlagsManagerTest, OnlyCollidersThatThePointDoesNotExcludeHideIt) {
    // Each wall stands on the line from the camera to its point, so only the exclusions decide
    // what is seen.
    FlagPoint& unexcluded = AddPoint("unexcluded", {-3, 0, 10});
    AddWall({-1.5f, 0, 5});
    FlagPoint& excluded = AddPoint("excluded", {3, 0, 10});
    excluded.excludeColliders.emplace_back(&AddWall({1.5f, 0, 5}));
    FlagPoint& partly = AddPoint("partly", {0, 3, 10});
    partly.excludeColliders.emplace_back(&AddWall({0, 1.5f, 5}));
    // The line to {0, 3, 10} is at height 2.1 when z is 7, so this second wall blocks it behind
    // the excluded one. Looking only at the nearest collider would wrongly show the flag.
    AddWall({0, 2.1f, 7});
    FlagPoint& clear = AddPoint("clear", {0, -3, 10});
    MakeManager();
    EXPECT_FALSE(Shown(unexcluded));
    EXPECT_TRUE(Shown(excluded));
    EXPECT_FALSE(Shown(partly));
    EXPECT_TRUE(Shown(clear));
}

TEST_F(FlagsManagerTest, HiddenAllTogetherTheFlagsStayMeantToBeSeen) {
    const FlagPoint& point = AddPoint("hub", {0, 0, 10});
    FlagsManager& manager = MakeManager();
    // The flags have not been hidden before, so they vanish within one frame. The second hide,
    // further down, takes HideInterval.
    manager.HideFlags();
    Step();
    EXPECT_FALSE(Shown(point));
    manager.ShowFlags();
    Step();
    EXPECT_TRUE(Shown(point));
    EXPECT_LT(LineHeight(point), 50) << "growing back";
    EXPECT_TRUE(manager.FlagsVisible());

    Wait(1);
    manager.SetFlagsVisible(false);
    Step();
    EXPECT_TRUE(Shown(point)) << "a later hide fades";
    Wait(Flag::HideInterval);
    EXPECT_FALSE(Shown(point));
    EXPECT_FALSE(manager.FlagsVisible());
}

TEST_F(FlagsManagerTest, SwitchingViewsClosesTheActiveFlagAndKeepsHiddenOnesHidden) {
    const FlagPoint& shown = AddPoint("shown", {0, 0, 10});
    const FlagPoint& hidden = AddPoint("hidden", {3, 0, 10});
    // Covers x from 1 to 2 at z = 5, which blocks the point at x = 3 and leaves the one at x = 0
    // in view.
    AddWall({1.5f, 0, 5});
    FlagsManager& manager = MakeManager();
    ASSERT_FALSE(FlagOf(shown).MobileFlagContent());
    manager.ActivateFlag("shown", false);
    ASSERT_TRUE(FlagOf(shown).labelFlag->flagLabelPanel->Opened());

    manager.SwitchFlagContentView(true);
    Step();
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    EXPECT_FALSE(FlagOf(shown).labelFlag->flagLabelPanel->Opened());
    EXPECT_TRUE(FlagOf(shown).circleFlag->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(FlagOf(shown).labelFlag->GetObject().ActiveSelf());
    // The switch reaches hidden flags as well, but must not turn their objects on.
    EXPECT_FALSE(Shown(hidden));
    EXPECT_TRUE(FlagOf(hidden).MobileFlagContent());
}

/// The scene's data in English, with a Czech label.
class FlagLabelsTest : public FlagsManagerTest {
protected:
    FlagLabelsTest() {
        // The locale is part of the path of the scene's data, so it must match the "en" folder
        // written below.
        Spawn<Game::App>().SetLocale("en");
        content.Write("resources/scenes/en/turbine.json",
                      R"({"flags": [{"id": "blades", "label": "Lopatky větrné turbíny"}]})");
    }
};

TEST_F(FlagLabelsTest, AFlagWithoutDataShowsItsIdAndTitlesAreInCapitals) {
    // Read before the manager's first frame, so the flags find their labels as they are made.
    Spawn<SceneData>().Init("turbine");
    const FlagPoint& blades = AddPoint("blades", {0, 0, 10});
    const FlagPoint& hub = AddPoint("hub", {1, 0, 10});
    MakeManager();
    EXPECT_EQ(FlagOf(blades).GetFlagJson().label, "Lopatky větrné turbíny");
    // The record keeps its own spelling and only the title is in capitals. The Czech letters
    // matter: changing ASCII letters alone would leave ě, é and í small.
    EXPECT_EQ(FlagOf(blades).labelFlag->flagLabelPanel->labelText->Text(),
              "LOPATKY VĚTRNÉ TURBÍNY");
    EXPECT_EQ(FlagOf(hub).GetFlagJson().label, "[ID: hub]");
    EXPECT_EQ(FlagOf(hub).labelFlag->flagLabelPanel->labelText->Text(), "[ID: HUB]");
    EXPECT_EQ(FlagOf(hub).circleFlag->circleFlagLabel->labelText->Text(), "[ID: HUB]");
}

TEST_F(FlagLabelsTest, TheFirstCameraRelabelsFlagsMadeBeforeTheDataWasRead) {
    const FlagPoint& blades = AddPoint("blades", {0, 0, 10});
    Engine::Object& object = Engine::CreateObject("Flags", [](Engine::Object& flags) {
        flags.AddComponent<FlagsManager>().flagPrefab = {"Flag", BuildFlag};
        flags.AddChild("Canvas").AddComponent<Engine::Canvas>(Engine::Canvas::Space::Screen);
    });
    FlagsManager& manager = *object.GetComponent<FlagsManager>();
    // The flags are made on this frame with neither a camera nor data, so they take the id as a
    // stopgap label.
    Step();
    EXPECT_EQ(FlagOf(blades).GetFlagJson().label, "[ID: blades]");
    manager.SwitchFlagContentView(true);
    manager.ActivateFlag("blades", false);

    Spawn<SceneData>().Init("turbine");
    // The first camera makes the flags read their data again at once, with no step between. It
    // keeps the mobile view chosen before but closes the active flag.
    manager.Init(cameraObject.GetComponent<Engine::Camera>());
    EXPECT_EQ(FlagOf(blades).GetFlagJson().label, "Lopatky větrné turbíny");
    EXPECT_EQ(FlagOf(blades).circleFlag->circleFlagLabel->labelText->Text(),
              "LOPATKY VĚTRNÉ TURBÍNY");
    EXPECT_TRUE(FlagOf(blades).MobileFlagContent());
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    // Only the first camera does.
    manager.ActivateFlag("blades", false);
    // A repeated Init with a camera must not close the flag that a user has open.
    manager.Init(cameraObject.GetComponent<Engine::Camera>());
    EXPECT_EQ(manager.ActiveFlag(), &FlagOf(blades));
}

TEST_F(FlagLabelsTest, WithoutSceneDataEveryFlagShowsItsId) {
    const FlagPoint& blades = AddPoint("blades", {0, 0, 10});
    MakeManager();
    EXPECT_EQ(FlagOf(blades).GetFlagJson().label, "[ID: blades]");
}

}  // namespace
}  // namespace Viewer::Testing
