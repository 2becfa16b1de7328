/*
 * Tests single flags: what selecting one does, and how its label reacts to laser, viewer and
 * model. The `Flags` tests that open the reactor write the scene's data first, since the labels
 * come from it; `FlagsOnAModel` instead puts a flag on a gallery model and works through the menu
 * and tables. Events left over from loading are taken before an action whose own events are
 * compared.
 */
#include "game/flags/flags_test.h"

namespace Testing {
namespace {

using Flags = FlagsTest;

// Registers a scene named labelled: a gallery model with a flags manager, and below that one flag
// that leads to the model dam. The registration has to come before a test picks labelled from the
// menu.
class FlagsOnAModel : public GalleryTest {
protected:
    FlagsOnAModel() {
        defaults = {"", "", ""};
        Engine::Use<Engine::Catalogue>().AddLightScene("labelled", [](Object& root) {
            Object& model = root.AddChild("Model");
            model.AddComponent<GalleryModel>();
            auto& config = model.AddChild("Flags")
                               .AddComponent<Flags3DManager>()
                               .GetObject()
                               .AddChild("To the dam")
                               .AddComponent<Flag3DConfig>();
            config.labelId = "dam";
            config.modelName = "dam";
        });
    }
};

TEST_F(Flags, ASceneFlagAsksForItsSceneAndRaisesNothing) {
    WriteData(Data);
    OpenReactor();
    TakeEvents();
    Flag3D& exit = FlagOf("exit");
    exit.OnSelect();
    EXPECT_TRUE(exit.flag3DLabel->Pressed());
    EXPECT_EQ(exit.flag3DLabel->BackgroundColor(), Flag3DLabel::PressedColor);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("WillLoadScene=plant"));
}

TEST_F(Flags, AnInformationFlagHasTheRobotSpeakItsLocalizedClip) {
    WriteData(Data);
    MakeClip("Assets/Game/Audio/cs/reactor/core.mp3");
    OpenReactor();
    Robot::RobotAudio& voice = SpawnRobot();
    // The clip need not be there at once; the limit of 72 frames keeps a failed load from hanging
    // the test.
    for (int frame = 0; frame < 72 && !FlagOf("core").Config()->RobotAudio(); ++frame) Step();
    EXPECT_TRUE(Logged("Localized robot audio loaded: core"));
    TakeEvents();

    FlagOf("core").OnSelect();
    EXPECT_TRUE(voice.IsSpeaking());
    EXPECT_EQ(HeardCount(Flag3D::Flag3DActivatedEvent), 1);
}

TEST_F(Flags, AnInformationFlagWithoutAClipOnlyShowsThePressForAFewTenthsAfterADwell) {
    WriteData(Data);
    OpenReactor();
    TakeEvents();
    Flag3DLabel& label = *FlagOf("pump").flag3DLabel;
    EXPECT_EQ(label.BackgroundColor(), Flag3DLabel::DefaultColor);
    label.OnLaserPointerEnter(Laser());
    EXPECT_EQ(label.BackgroundColor(), Flag3DLabel::HighlightColor);
    // The dwell ends between 1.15 and 1.22 seconds. The press still shows at 1.57 and is gone at
    // 1.64, so it lasts about 0.35 to 0.5 seconds.
    Wait(1.15f);
    EXPECT_FALSE(label.Pressed());
    Wait(0.07f);
    EXPECT_TRUE(label.Pressed());
    Wait(0.35f);
    EXPECT_TRUE(label.Pressed());
    Wait(0.07f);
    EXPECT_FALSE(label.Pressed());
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());

    label.OnLaserPointerExit(Laser());
    Wait(0.03f);
    // The lingering is timed as negative progress: after 0.03 s it stands at -0.5, and by 0.06 s
    // it is over and the colour is back.
    EXPECT_EQ(label.flag3DLabelTimer->Progress(), -0.5f);
    EXPECT_EQ(label.backgroundImage->GetColor(), Flag3DLabel::HighlightColor)
        << "the highlight lingers for a moment";
    Wait(0.03f);
    EXPECT_EQ(label.backgroundImage->GetColor(), Flag3DLabel::DefaultColor);
}

TEST_F(Flags, TheViewConeHidesTheLabelBeyondItsEdgeAndShowsItWellWithin) {
    WriteData(Data);
    OpenReactor();
    Flag3D& core = FlagOf("core");
    Object& viewer = Engine::CreateObject("Viewer");
    core.flag3DLabel->SetObservedTransform(&viewer);
    const Engine::Vec3 center = core.flag3DLabel->CanvasCenterTransform()->Position();
    // The angles form one walk, as the answer depends on the last state: the label stays at 48 and
    // goes at 52, but is still hidden at 42 and returns at 38. The gap keeps it from flickering at
    // the edge. The last angle, -60, tries the other side.
    const struct {
        float degrees;
        bool shown;
    } path[] = {{30, true}, {48, true}, {52, false}, {42, false}, {38, true}, {-60, false}};
    for (const auto& [degrees, shown] : path) {
        viewer.SetPosition(center + Engine::Yaw(degrees) * Engine::Vec3{0, 0, 2});
        Wait(0.6f);
        EXPECT_EQ(core.InternalVisible(), shown) << degrees;
        EXPECT_EQ(core.flag3DLabel->GetObject().ActiveSelf(), shown) << degrees;
    }
}

TEST_F(Flags, ASteppedLabelTurnsOnlyOnceTheViewerHasMovedMoreThanThirtyDegrees) {
    WriteData(Data);
    OpenReactor();
    Flag3DLabel& label = *FlagOf("pump").flag3DLabel;
    label.GetObject().GetComponentInParent<Flag3D>()->Config()->angleRotationStep = 5;
    Object& viewer = Engine::CreateObject("Viewer");
    label.SetObservedTransform(&viewer);
    const Engine::Vec3 center = label.CanvasCenterTransform()->Position();
    const auto yaw = [&label] {
        return Engine::EulerAngles(label.canvasTransform->GetObject().Rotation()).y;
    };
    // The label faces the viewer, at the viewer's yaw plus 180. From 10 to 30 is a turn of 20, so
    // it stays at 190; 45 is 35 away from 10 and turns it to 225; 70 is only 25 from 45; 80 is 35
    // from it and gives 260.
    const struct {
        float viewerYaw;
        float labelYaw;
    } walk[] = {{10, 190}, {30, 190}, {45, 225}, {70, 225}, {80, 260}};
    for (const auto& [viewerYaw, labelYaw] : walk) {
        viewer.SetPosition(center + Engine::Yaw(viewerYaw) * Engine::Vec3{0, 0, 2});
        // Only the first position asks for this: it sets the starting yaw from which later turns
        // are measured.
        if (viewerYaw == walk[0].viewerYaw) label.UpdateRotation(true);
        Wait(2);
        EXPECT_NEAR(yaw(), labelYaw, 0.5f) << viewerYaw;
    }

    label.GetObject().GetComponentInParent<Flag3D>()->Config()->rotationEnabled = false;
    Wait(0.1f);
    EXPECT_NEAR(yaw(), 180, 0.01f) << "it faces against the pivot, whoever looks";
}

TEST_F(Flags, ALabelWithAnIconIsWiderByTheIconsRoom) {
    // Equal texts take equal room, so the difference in width is the icon's alone.
    WriteData(R"({"flags": [{"id": "exit", "label": "Same"}, {"id": "pump", "label": "Same"}]})");
    OpenReactor();
    const auto width = [](std::string_view id) {
        return FlagOf(id).flag3DLabel->canvasTransform->Width();
    };
    EXPECT_FLOAT_EQ(width("exit") - width("pump"), 100);
    EXPECT_EQ(FlagOf("exit").flag3DLabel->BackgroundColor(),
              Flag3DLabel::DefaultSceneTransitionColor);
}

TEST_F(Flags, ALaserTargetSwellsUnderTheLaserAndShowsItsMeshOnlyWhenAsked) {
    const auto makeTarget = [](bool drawn) -> LaserPointerFlagCollider& {
        // The setting is shared by the class, so it is set before each target is built. The first
        // target keeps its mesh drawn although the second call turns the setting off.
        LaserPointerFlagCollider::DrawDebugMesh = drawn;
        return Engine::CreateObject("Target",
                                    [](Object& root) {
                                        root.SetLocalScale({1, 2, 3});
                                        root.AddComponent<Engine::MeshRenderer>();
                                        root.AddComponent<LaserPointerFlagCollider>();
                                    })
            .GetOrAddComponent<LaserPointerFlagCollider>();
    };
    LaserPointerFlagCollider& drawn = makeTarget(true);
    LaserPointerFlagCollider& hidden = makeTarget(false);
    EXPECT_TRUE(drawn.GetObject().GetComponent<Engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(hidden.GetObject().GetComponent<Engine::MeshRenderer>()->Enabled());

    drawn.OnLaserPointerEnter(Laser());
    // 1.4 times each side: 1, 2 and 3 become 1.4, 2.8 and 4.2; leaving restores the original
    // values.
    EXPECT_EQ(drawn.GetObject().LocalScale(), (Engine::Vec3{1.4f, 2.8f, 4.2f}));
    drawn.OnLaserPointerExit(Laser());
    EXPECT_EQ(drawn.GetObject().LocalScale(), (Engine::Vec3{1, 2, 3}));
}

TEST_F(FlagsOnAModel, AModelFlagShowsOnceTheModelHasGrownAndSwitchesItsTable) {
    StartGallery();
    Menu(1).SelectButton("labelled", true);
    Wait(0.5f);
    GalleryModel& model = *Table(1).LoadedGalleryModel();
    const Flag3D& flag = *model.FlagsManager()->Flags()->front();
    EXPECT_FALSE(flag.Visible());
    Wait(0.9f);
    EXPECT_TRUE(flag.Visible()) << "the flags show when the scale-in ends";
    EXPECT_EQ(flag.flag3DLabel->BackgroundColor(), Flag3DLabel::DefaultLoadModelColor);

    TakeEvents();
    model.FlagsManager()->Flags()->front()->OnSelect();
    // The table is mapped to the new model within the call itself, while the model is looked for
    // on the table only 1.5 s later.
    EXPECT_EQ(Mapped(1), "dam");
    EXPECT_EQ(HeardCount(Flag3D::Flag3DActivatedEvent), 1);
    EXPECT_FALSE(flag.Visible()) << "the model hides its flags as it shrinks";
    Wait(1.5f);
    EXPECT_EQ(Shown(1), "dam");
}

TEST_F(FlagsOnAModel, TheFlagsOfAModelOnItsWayOutStayHiddenInARoomWithADistanceSwitcher) {
    StartGallery();
    Engine::CreateObject("Switcher").AddComponent<FLags3DManagersDistanceSwitcher>();
    Menu(1).SelectButton("labelled", true);
    Wait(2);
    const Flag3D& flag = *Table(1).LoadedGalleryModel()->FlagsManager()->Flags()->front();
    ASSERT_TRUE(flag.Visible()) << "the switcher shows the nearest model's flags";

    Menu(1).SelectButton("dam", true);
    // Each frame is checked, as the switcher could bring the flags of the nearest model back at
    // any of them.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_FALSE(flag.Visible()) << "frame " << frame << " of the scale-out";
    }
}

}  // namespace
}  // namespace Testing
