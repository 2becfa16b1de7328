#include "game/flags/flags_test.h"

namespace Testing {
namespace {

using Flags = FlagsTest;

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

TEST_F(Flags, AnInformationFlagWithoutAClipOnlyShowsThePressForAFewTenthsAfterADwell) {
    WriteData(Data);
    OpenReactor();
    TakeEvents();
    Flag3DLabel& label = *FlagOf("pump").flag3DLabel;
    EXPECT_EQ(label.BackgroundColor(), Flag3DLabel::DefaultColor);
    label.OnLaserPointerEnter(Laser());
    EXPECT_EQ(label.BackgroundColor(), Flag3DLabel::HighlightColor);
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

TEST_F(Flags, ALabelWithAnIconIsWiderByTheIconsRoom) {
    WriteData(R"({"flags": [{"id": "exit", "label": "Same"}, {"id": "pump", "label": "Same"}]})");
    OpenReactor();
    const auto width = [](std::string_view id) {
        return FlagOf(id).flag3DLabel->canvasTransform->Width();
    };
    EXPECT_FLOAT_EQ(width("exit") - width("pump"), 100);
    EXPECT_EQ(FlagOf("exit").flag3DLabel->BackgroundColor(),
              Flag3DLabel::DefaultSceneTransitionColor);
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
    EXPECT_EQ(Mapped(1), "dam");
    EXPECT_EQ(HeardCount(Flag3D::Flag3DActivatedEvent), 1);
    EXPECT_FALSE(flag.Visible()) << "the model hides its flags as it shrinks";
    Wait(1.5f);
    EXPECT_EQ(Shown(1), "dam");
}

}  // namespace
}  // namespace Testing
