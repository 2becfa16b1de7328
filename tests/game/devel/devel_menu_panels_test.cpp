/*
 * Drives the three pages of the developer menu by calling their button methods directly, then
 * reads the result from the labels, the buttons and the render controller. The general page
 * switches debug displays, the levels page asks for a scene through an event, and the rendering
 * page changes scales and shows the frame rate. The menu comes from the shared fixture, while the
 * render controller is added here. Tests that rely on the page refreshing itself select its tab
 * and open the menu before stepping frames.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/system/time.h"
#include "game/core/debug_panel.h"
#include "game/core/render_controller.h"
#include "game/core/scene_loader.h"
#include "game/devel/devel_menu_test.h"
#include "game/events/app_events.h"
#include "game/flags/laser_pointer_flag_collider.h"

namespace Testing {
namespace {

class DevelMenuPanels : public DevelMenuTest {
protected:
    // Both switches are static and outlive the world of one test, so they are put back here;
    // otherwise the next test would start with them on.
    ~DevelMenuPanels() override {
        DebugPanel::SetEnabled(false);
        LaserPointerFlagCollider::DrawDebugMesh = false;
    }

    // Base classes are built first, so the menu already exists when this controller is spawned.
    RenderController& controller = Spawn<RenderController>();
};

TEST_F(DevelMenuPanels, GeneralSwitchesTheFrameRateAndTheFlagTargetsHiddenOnesToo) {
    auto& general = Page<GeneralDevelMenuViewPanel>();
    Object& flag = CreateObject("Flag");
    Object& target = flag.AddChild("Target");
    auto& mesh = target.AddComponent<MeshRenderer>();
    target.AddComponent<LaserPointerFlagCollider>();
    // The target is hidden through its parent, so the toggle has to reach objects that are not
    // active.
    flag.SetActive(false);

    general.ToggleFps();
    general.ToggleFlagColliders();
    EXPECT_TRUE(DebugPanel::Enabled());
    EXPECT_TRUE(mesh.Enabled());
    EXPECT_EQ(general.fpsText->Text(), "FPS: ON");
    EXPECT_EQ(general.flagCollidersText->Text(), "Flag colliders: ON");

    general.ToggleFlagColliders();
    EXPECT_FALSE(mesh.Enabled());
    EXPECT_EQ(general.flagCollidersText->Text(), "Flag colliders: OFF");
}

TEST_F(DevelMenuPanels, LevelsClosesTheMenuAndAsksForTheWorkshop) {
    Spawn<SceneLoader>();
    struct Heard : Referent {
        std::vector<std::string> requests;
    } heard;
    // The id is checked before the cast because other events may carry another type, and
    // std::any_cast throws when the type does not match.
    EventManager::Invoked.Subscribe(&heard, [&](std::string_view id, const EventData& data) {
        if (id == AppEvents::WillLoadScene)
            heard.requests.push_back(std::any_cast<std::string>(data));
    });
    menu.Open();
    Page<LevelsDevelMenuViewPanel>().WorkshopButtonClick();
    EXPECT_FALSE(menu.Opened());
    EXPECT_EQ(heard.requests, std::vector<std::string>{"workshop_room"});
}

// Each step is clamped to its bounds, from near them and from on them.
TEST_F(DevelMenuPanels, RenderingStepsTheScalesWithinTheirBounds) {
    // The alias below hides the fixture's Step() for the rest of this test, which runs no frames:
    // it sets a scale, calls the button method and reads the scale back.
    auto& rendering = Page<RenderingDevelMenuViewPanel>();
    using Step = void (RenderingDevelMenuViewPanel::*)();
    // Member pointers let one row name the button method, the getter and the setter, so both
    // scales share the loop.
    struct Case {
        Step step;
        float (RenderController::*get)() const;
        void (RenderController::*set)(float);
        float from, to;
    };
    // The step down from 1.0 to 0.95 shows a step of 0.05. So 1.98 would reach 2.03 and is held at
    // 2.0, and 0.12 would reach 0.07 and is held at 0.1. The viewport scale has the same lower
    // bound but stops at 1.0.
    const Case cases[] = {
        {&RenderingDevelMenuViewPanel::PlornPlus, &RenderController::PlornRenderScale,
         &RenderController::SetPlornRenderScale, 1.98f, 2.0f},
        {&RenderingDevelMenuViewPanel::PlornPlus, &RenderController::PlornRenderScale,
         &RenderController::SetPlornRenderScale, 2.0f, 2.0f},
        {&RenderingDevelMenuViewPanel::PlornMinus, &RenderController::PlornRenderScale,
         &RenderController::SetPlornRenderScale, 0.12f, 0.1f},
        {&RenderingDevelMenuViewPanel::PlornMinus, &RenderController::PlornRenderScale,
         &RenderController::SetPlornRenderScale, 1.0f, 0.95f},
        {&RenderingDevelMenuViewPanel::RenderScalePlus, &RenderController::RenderViewportScale,
         &RenderController::SetRenderViewportScale, 0.98f, 1.0f},
        {&RenderingDevelMenuViewPanel::RenderScalePlus, &RenderController::RenderViewportScale,
         &RenderController::SetRenderViewportScale, 1.0f, 1.0f},
        {&RenderingDevelMenuViewPanel::RenderScaleMinus, &RenderController::RenderViewportScale,
         &RenderController::SetRenderViewportScale, 0.12f, 0.1f},
        {&RenderingDevelMenuViewPanel::RenderScaleMinus, &RenderController::RenderViewportScale,
         &RenderController::SetRenderViewportScale, 0.1f, 0.1f},
    };
    RenderController& scales = controller;
    for (const Case& c : cases) {
        (scales.*c.set)(c.from);
        (rendering.*c.step)();
        EXPECT_FLOAT_EQ((scales.*c.get)(), c.to) << c.from;
    }
}

TEST_F(DevelMenuPanels, RenderingShowsTheScalesAndSwitchesDynamicResolution) {
    // The tab is chosen before the menu opens, so the rendering page is the one shown when the
    // frame runs.
    menu.SwitchButtonClicked("Rendering");
    menu.Open();
    auto& rendering = Page<RenderingDevelMenuViewPanel>();
    controller.SetXrtMaxDynamicResolutionScale(0.9f);
    controller.SetEyeTextureResolutionScale(0.5f);
    controller.SetRenderViewportScale(0.6f);
    controller.SetPlornRenderScale(1.5f);
    Step();
    // The computed scale is the eye texture scale times the viewport scale, 0.5 x 0.6 = 0.30. The
    // 1.5 set last has its own label and takes no part in it.
    EXPECT_EQ(rendering.computedRenderScaleText->Text(), "0.30");
    EXPECT_EQ(rendering.plornRenderScaleText->Text(), "1.50");
    // Halves round up, also where the float product falls just short of one.
    for (const auto& [eye, viewport, shown] : {std::tuple{0.9f, 0.95f, "0.86"},
                                               {0.85f, 0.9f, "0.77"},
                                               {0.5f, 0.25f, "0.13"},
                                               {0.0001f, 1.0f, "0.00"},
                                               {1.0f, 0.004f, "0.00"},
                                               {1.0f, 0.005f, "0.01"}}) {
        controller.SetEyeTextureResolutionScale(eye);
        controller.SetRenderViewportScale(viewport);
        // Called directly, so the labels follow the new scales without a frame. For example, 0.9 x
        // 0.95 = 0.855 must show 0.86, and 0.5 x 0.25 = 0.125 must show 0.13, where rounding
        // halves to even would give 0.12.
        rendering.UpdateView();
        EXPECT_EQ(rendering.computedRenderScaleText->Text(), shown) << eye << " x " << viewport;
    }
    EXPECT_EQ(rendering.xrtDynamicResolutionText->Text(), "False");
    EXPECT_TRUE(rendering.enableXrtDynamicResolutionButton->ActiveSelf());
    EXPECT_FALSE(rendering.disableXrtDynamicResolutionButton->ActiveSelf());
    EXPECT_TRUE(rendering.minusPlusButtons[1]->ActiveSelf());

    // The loop left the eye texture scale at 1.0 and the viewport scale at 0.005. Enabling sets
    // the first to the upper bound of 0.9, along with the plorn scale, and returns the viewport to
    // 1.0.
    rendering.EnableXrtDynamicResolution();
    EXPECT_TRUE(controller.XrtDynamicResolutionEnabled());
    EXPECT_FLOAT_EQ(controller.EyeTextureResolutionScale(), 0.9f);
    EXPECT_FLOAT_EQ(controller.PlornRenderScale(), 0.9f);
    EXPECT_FLOAT_EQ(controller.RenderViewportScale(), 1.0f);
    EXPECT_EQ(rendering.xrtDynamicResolutionText->Text(), "True");
    EXPECT_EQ(rendering.xrtMaxDynamicResolutionScaleText->Text(), "0.90");
    EXPECT_FALSE(rendering.enableXrtDynamicResolutionButton->ActiveSelf());
    EXPECT_TRUE(rendering.disableXrtDynamicResolutionButton->ActiveSelf());
    // The manual step buttons are hidden while dynamic resolution is on and come back when it is
    // switched off.
    EXPECT_FALSE(rendering.minusPlusButtons[0]->ActiveSelf());

    // Moved away from 1.0 so that the check after disabling proves a reset and not just an old
    // value.
    controller.SetRenderViewportScale(0.7f);
    rendering.DisableXrtDynamicResolution();
    EXPECT_FALSE(controller.XrtDynamicResolutionEnabled());
    EXPECT_FLOAT_EQ(controller.RenderViewportScale(), 1.0f);
    EXPECT_TRUE(rendering.minusPlusButtons[0]->ActiveSelf());
}

// The rate is the mean over each half second; frames of a paused clock do not count.
TEST_F(DevelMenuPanels, RenderingMeasuresTheFrameRateOverItsInterval) {
    menu.SwitchButtonClicked("Rendering");
    menu.Open();
    auto& rendering = Page<RenderingDevelMenuViewPanel>();
    Step();
    // No interval has been completed yet, so the page still shows zero.
    EXPECT_EQ(rendering.fpsText->Text(), "0");
    // Just over one interval of half a second, enough for one reading.
    Wait(0.55f);
    EXPECT_EQ(rendering.CurrentFps(), 72);
    EXPECT_EQ(rendering.fpsText->Text(), "72");

    Time::SetScale(0);
    // Longer than an interval, so if paused frames were counted they would replace the reading of
    // 72.
    Wait(0.6f);
    Time::SetScale(1);
    EXPECT_EQ(rendering.CurrentFps(), 72);
}

}  // namespace
}  // namespace Testing
