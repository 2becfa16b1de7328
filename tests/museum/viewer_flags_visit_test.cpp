/*
 * Plays scripted visits to the viewer by mouse, by touch and by host command, then checks which
 * flag is active, where the camera stands and what reaches standard output. Some of the fixture's
 * helpers read the live scene through its singletons and give screen places or camera poses;
 * others turn such places into script lines for `Visit::Play`. A test therefore builds its visit
 * and waits for `SceneLoaded` before it asks for a place, and lets the camera come to rest first,
 * because a flag moves on the screen as the camera does.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/visit.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/app_environment.h"
#include "viewer/camera/camera_target.h"
#include "viewer/camera/free_camera_control.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/flags/circle_flag.h"
#include "viewer/flags/flag_circle_graphics.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/flags/label_flag.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Viewer::Flag;
using Viewer::FlagsManager;

class ViewerFlagsVisit : public ::testing::Test {
protected:
    // The setting is static and outlives a test. Putting it back here, even after a failed
    // assertion, keeps one test's circle flags out of the next, which may count on label flags.
    ~ViewerFlagsVisit() override { Viewer::AppEnvironment::DisableDesktopFlags = false; }

    static Orvanta::Options Viewing(std::string request) {
        Orvanta::Options options;
        options.viewer = std::move(request);
        return options;
    }

    // Throws on an unknown id, so that a misspelt one ends the test with its name in the message.
    // The flag belongs to the loaded scene, so look it up again after another scene loads.
    static Flag& FlagWithId(const std::string& id) {
        Flag* flag = FlagsManager::Instance()->GetFLagById(id);
        if (!flag) throw std::runtime_error("no flag " + id);
        return *flag;
    }

    /// Where a part of a flag stands on the screen, in pixels from the bottom left.
    static Engine::Vec2 ScreenCentre(const Engine::Component& part) {
        // The conversion keeps x and y alone, which go unchanged into the script's `mouse` and
        // `touch` lines.
        return Engine::Vec2{Engine::RectOf(part).WorldCenter()};
    }
    // Aims at the panel's click area, the part that takes the press in label view; `CircleOf` is
    // its counterpart for circle view.
    static Engine::Vec2 TitleOf(const std::string& id) {
        return ScreenCentre(
            *FlagWithId(id)
                 .labelFlag->flagLabelPanel->clickArea->GetComponent<Engine::RectTransform>());
    }

    static Engine::Vec2 CircleOf(const std::string& id) {
        return ScreenCentre(*FlagWithId(id).circleFlag->flagCircleGraphics);
    }

    /// The id of the shown flag that is drawn over all the others, so that nothing covers it.
    static std::string Foremost() {
        const Flag* foremost = nullptr;
        for (const auto& flag : *FlagsManager::Instance()->Flags()) {
            // The lowest `ZIndex` is the foremost. The comparison is strict, so among equals the
            // first in the manager's order stays: indices 4, 2, 2 give the second flag.
            if (flag->Visible() && (!foremost || flag->ZIndex() < foremost->ZIndex())) {
                foremost = flag.Get();
            }
        }
        if (!foremost) throw std::runtime_error("no flag is shown");
        return foremost->GetFlagJson().id;
    }

    /// Where the scene camera stands, seen from the point that it orbits.
    struct Pose {
        Engine::Vec3 target;
        Engine::Vec3 offset;  ///< From the target to the camera.

        float Distance() const { return glm::length(offset); }
        /// Degrees about the vertical from `other`'s direction.
        float TurnFrom(const Pose& other) const {
            // Height is left out, so tilting the camera does not count as turning. A camera
            // straight above or below its target has no direction here, and the result would not
            // be a number.
            const Engine::Vec2 from = glm::normalize(Engine::Vec2{other.offset.x, other.offset.z});
            const Engine::Vec2 to = glm::normalize(Engine::Vec2{offset.x, offset.z});
            // Rounding can carry the product of two unit vectors just past 1, where `acos` gives
            // no number and every comparison in a test would fail. The angle has no sign and ends
            // at 180: a turn of 270 degrees reads as 90.
            return glm::degrees(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)));
        }
    };
    static Pose CameraPose() {
        const Viewer::SceneCamera& camera = *Viewer::SceneCamera::Instance();
        // The point looked at comes from the control on the scene camera's own object, while the
        // position comes from the `QuarnCamera` object. Subtracting one from the other makes poses
        // comparable even after a pan has moved both.
        const Engine::Vec3 target =
            camera.GetObject().GetComponent<Viewer::FreeCameraControl>()->CurrentCameraTarget();
        return {target, camera.QuarnCamera()->GetObject().Position() - target};
    }
    /// Metres from the camera to where `view` stands it.
    static float From(const Viewer::CameraTarget& view) {
        // Measures position alone; a camera at the right place but facing elsewhere would also
        // give 0.
        return glm::distance(
            view.CameraPosition()->Position(),
            Viewer::SceneCamera::Instance()->QuarnCamera()->GetObject().Position());
    }
    static float FromViewOf(const std::string& id) {
        return From(*FlagWithId(id).GetFlagPoint()->GetCameraTarget());
    }
    static float FromDefaultView() {
        return From(*Viewer::CameraTarget::FindSceneDefaultCameraTarget());
    }

    /// A finger down at `at`, up again at once.
    static std::string Tap(Engine::Vec2 at) {
        // The short wait lets the finger be seen down before it lifts. The longer one after it has
        // to cover the flight to a flag's view, as a test measures that distance right after a
        // tap.
        return fmt::format("touch 0 {} {}\nwait 0.1\ntouch 0 up\nwait 1.2\n", at.x, at.y);
    }
    /// Two fingers down at `first` and `second`, each moved by its own offset in ten steps.
    static std::string TwoFingers(Engine::Vec2 first, Engine::Vec2 second, Engine::Vec2 firstBy,
                                  Engine::Vec2 secondBy) {
        std::string lines =
            fmt::format("touch 0 {} {}\ntouch 1 {} {}\n", first.x, first.y, second.x, second.y);
        for (int step = 1; step <= 10; ++step) {
            // Each step is reckoned from the starting place, so no error adds up. A finger at x
            // 590 moved by -100 stands at 540 after step 5 and at 490 after step 10. The divisor
            // is a float because whole-number division would give 0 until the last step.
            const Engine::Vec2 a = first + firstBy * (step / 10.0f);
            const Engine::Vec2 b = second + secondBy * (step / 10.0f);
            lines += fmt::format("touch 0 {} {}\ntouch 1 {} {}\n", a.x, a.y, b.x, b.y);
        }
        return lines + "touch 1 up\ntouch 0 up\nwait 1\n";
    }

    /// Presses `button` at `at`, drags by `by` on the way and lets go there.
    static std::string Press(Engine::Vec2 at, const char* button = "left",
                             Engine::Vec2 by = {0, 0}) {
        // The pointer arrives before the button goes down, then travels in two halves: from x 100
        // with `by` 30 it goes to 115 and then 130. With no offset both moves repeat the starting
        // place, which makes the press a plain click.
        return fmt::format(
            "mouse {} {}\nwait 0.1\npress mouse {}\nwait 0.1\nmouse {} {}\nwait 0.1\n"
            "mouse {} {}\nwait 0.1\nrelease mouse {}\nwait 1.2\n",
            at.x, at.y, button, at.x + by.x / 2, at.y + by.y / 2, at.x + by.x, at.y + by.y, button);
    }
};

TEST_F(ViewerFlagsVisit, TheMouseOpensALabelFlagByItsTitleWithoutADragAndClosesItByItsText) {
    Visit visit(Viewing("pwr_reactor"));
    visit.Play("until \"SceneLoaded pwr_reactor\"\nwait 0.5");
    FlagsManager& manager = *FlagsManager::Instance();
    // The title is the thing to press in label view alone, so the test first makes sure that the
    // flag is not in circle view.
    ASSERT_FALSE(FlagWithId("core").MobileFlagContent());
    EXPECT_TRUE(FlagWithId("core").GetObject().ActiveSelf()) << "seen from the default view";

    // Neither the secondary button nor a drag that turns the camera clicks.
    visit.Play(Press(TitleOf("core"), "right"));
    // The press begins on the title just as the click below does; the 30 pixels of travel are what
    // must keep it from opening the flag.
    visit.Play(Press(TitleOf("core"), "left", {30, 0}));
    EXPECT_EQ(manager.ActiveFlag(), nullptr);

    visit.Play(Press(TitleOf("core")));
    ASSERT_EQ(manager.ActiveFlag(), &FlagWithId("core"));
    const auto& panel = *FlagWithId("core").labelFlag->flagLabelPanel;
    EXPECT_TRUE(panel.Opened());
    EXPECT_TRUE(panel.flagLabelPanelText->GetObject().ActiveInHierarchy());
    // This flag leads to no other scene, so its text shows no button, unlike `plant` in the next
    // test.
    EXPECT_FALSE(panel.flagLabelPanelText->openSceneButton->GetObject().ActiveSelf());

    visit.Play(Press(ScreenCentre(*panel.flagLabelPanelText)));
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    EXPECT_FALSE(panel.Opened());
}

// Opens the flag by host command and waits out the flight, so that the button has come to rest
// before its place is read. The closing `until` is itself the check that the press loaded the
// scene.
TEST_F(ViewerFlagsVisit, TheOpenSceneButtonOfAFlagThatLeadsOnLoadsItsScene) {
    Visit visit(Viewing("pwr_reactor"));
    visit.Play("until \"SceneLoaded pwr_reactor\"\nhost SelectFlag plant\nwait 2");
    const auto& text = *FlagWithId("plant").labelFlag->flagLabelPanel->flagLabelPanelText;
    ASSERT_TRUE(text.openSceneButton->GetObject().ActiveInHierarchy());
    visit.Play(Press(ScreenCentre(*text.openSceneButton)) + "until \"SceneLoaded pwr_npp\" 5");
}

TEST_F(ViewerFlagsVisit, ACircleFlagHandsThePageItsDetailsOnStandardOutput) {
    Orvanta::Options options = Viewing("pwr_reactor");
    // Given with the options, the setting holds from the start of the visit, and the flags already
    // show as circles when the scene has loaded.
    options.hostSettings.push_back("DisableDesktopFlags=true");
    Visit visit(options);
    visit.Play("until \"SceneLoaded pwr_reactor\"\nwait 0.5");
    ASSERT_TRUE(FlagWithId("core").MobileFlagContent());
    ::testing::internal::CaptureStdout();
    // The capture begins after loading, so the output covers these two commands. The second names
    // a flag that does not exist and must add no record.
    visit.Play("host SelectFlag core\nwait 0.1\nhost SelectFlag nothing\nwait 0.1");
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(output, HasSubstr(R"({"record":"OpenFlagDetail","data":{"title":"Reactor core",)"
                                  R"("text":"The core is made of about)"));
    // Searches again from one character past the first find. Had there been no first find, `npos +
    // 1` would wrap to 0 and this check would pass too, so it relies on the one above.
    EXPECT_EQ(output.find("OpenFlagDetail", output.find("OpenFlagDetail") + 1), std::string::npos)
        << "one record, for the one flag that exists";
    EXPECT_EQ(FlagsManager::Instance()->ActiveFlag(), &FlagWithId("core"));
}

// Each stage is measured against the pose that the stage before it left, so the order of the
// gestures matters. Tolerances grow with the distance: a camera 50 m away may drift by 1 m during
// a turn.
TEST_F(ViewerFlagsVisit, AVisitorWithTheMouseTurnsZoomsAndPansAboutTheModelAndOpensAFlag) {
    Visit visit(Viewing("wind_turbine"));
    visit.Play("until \"SceneLoaded wind_turbine\"\nwait 0.5");
    const Pose start = CameraPose();
    ASSERT_TRUE(FlagWithId("gearbox").Visible());

    // A drag turns the camera about the point it looks at; the gearbox goes behind the nacelle
    // as it turns, and comes back as the camera goes on round.
    visit.Play(Press({400, 360}, "left", {200, 0}));
    const Pose turned = CameraPose();
    EXPECT_GT(turned.TurnFrom(start), 30);
    EXPECT_NEAR(turned.Distance(), start.Distance(), start.Distance() * 0.02f);
    EXPECT_LT(glm::distance(turned.target, start.target), 0.5f);
    EXPECT_FALSE(FlagWithId("gearbox").Visible());
    // Three more drags of the same length bring the way turned to 800 pixels in all, enough for
    // the gearbox to come out from behind the nacelle.
    for (int drag = 0; drag < 3; ++drag) visit.Play(Press({400, 360}, "left", {200, 0}));
    EXPECT_TRUE(FlagWithId("gearbox").Visible());
    const Pose round = CameraPose();

    // The wheel comes nearer along the same line.
    visit.Play("wheel 3\nwait 1");
    const Pose zoomed = CameraPose();
    EXPECT_LT(zoomed.Distance(), round.Distance() * 0.9f);
    EXPECT_LT(zoomed.TurnFrom(round), 1);
    EXPECT_LT(glm::distance(zoomed.target, round.target), 0.5f);

    // The secondary button, and Control with the primary, carry the point looked at.
    visit.Play(Press({640, 360}, "right", {0, -150}));
    const Pose panned = CameraPose();
    // A pan moves target and camera together: the target must travel more than 2 m while the
    // distance between the two stays within 5 per cent.
    EXPECT_GT(glm::distance(panned.target, zoomed.target), 2);
    EXPECT_NEAR(panned.Distance(), zoomed.Distance(), zoomed.Distance() * 0.05f);
    // The key is reported straight to the input and stays down until reported up. Left down, it
    // would make later drags with the primary button pan as well.
    Engine::Use<Engine::Input>().ReportKey(Engine::Key::LeftControl, true);
    visit.Play(Press({640, 360}, "left", {150, 0}));
    Engine::Use<Engine::Input>().ReportKey(Engine::Key::LeftControl, false);
    EXPECT_GT(glm::distance(CameraPose().target, panned.target), 2);
    EXPECT_LT(CameraPose().TurnFrom(panned), 1) << "Control pans in place of turning";
    EXPECT_EQ(FlagsManager::Instance()->ActiveFlag(), nullptr) << "no drag clicked";

    // A click on a title flies the camera to the flag's view and opens it.
    visit.Play("host SetSceneDefaultView \"\"\nwait 2");
    // Chosen after the camera is back at the default view, since visibility and order depend on
    // where it stands. Pressing a covered title could open the flag in front of it instead.
    const std::string clicked = Foremost();
    visit.Play(Press(TitleOf(clicked)) + "wait 1");
    ASSERT_EQ(FlagsManager::Instance()->ActiveFlag(), &FlagWithId(clicked));
    EXPECT_TRUE(FlagWithId(clicked).labelFlag->flagLabelPanel->Opened());
    EXPECT_LT(FromViewOf(clicked), 0.5f);
}

// Runs through the host commands in one visit, each checked by the state it leaves. A flag is
// selected afresh before `DetailPopupClosed`, because the return to the default view has already
// cleared the active one.
TEST_F(ViewerFlagsVisit, EachHostCommandHasItsEffect) {
    Visit visit(Viewing("wind_turbine"));
    visit.Play("until \"SceneLoaded wind_turbine\"\nwait 0.5\nhost SelectFlag gearbox\nwait 2");
    FlagsManager& manager = *FlagsManager::Instance();
    ASSERT_EQ(manager.ActiveFlag(), &FlagWithId("gearbox"));
    EXPECT_LT(FromViewOf("gearbox"), 0.5f);
    visit.Play("host SetSceneDefaultView x\nwait 2");
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    EXPECT_LT(FromDefaultView(), 0.5f);

    visit.Play("host SelectFlag hub\nwait 2\nhost DetailPopupClosed \"\"\nwait 0.5");
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    EXPECT_FALSE(FlagWithId("hub").labelFlag->flagLabelPanel->Opened());

    // Writes one letter for each flag, `c` for circle and `l` for label, so three flags in circle
    // view read `ccc`. A failure then shows which flags did not follow the command.
    const auto views = [&] {
        std::string seen;
        for (const auto& flag : *manager.Flags()) seen += flag->MobileFlagContent() ? 'c' : 'l';
        return seen;
    };
    // `false` does not hide the flags; it turns them into circles, and `true` turns them back into
    // labels.
    visit.Play("host ToggleFlagsVisibility false\nwait 0.5");
    const std::size_t count = manager.Flags()->size();
    EXPECT_EQ(views(), std::string(count, 'c'));
    visit.Play("host ToggleFlagsVisibility true\nwait 0.5");
    EXPECT_EQ(views(), std::string(count, 'l'));

    const Viewer::SceneAnimationsManager& animations = *Viewer::SceneAnimationsManager::Instance();
    visit.Play("host ToggleLoopAnimationVisibility false\nwait 0.5");
    // The command swaps which animation is the default. The static one must be playing too, so
    // turning the loop off does not mean that nothing plays.
    EXPECT_EQ(animations.defaultAnimation, animations.defaultAnimationStatic);
    EXPECT_TRUE(animations.defaultAnimationStatic->IsPlaying());
    visit.Play("host ToggleLoopAnimationVisibility true\nwait 0.5");
    EXPECT_EQ(animations.defaultAnimation, animations.defaultAnimationAnimated);
    EXPECT_TRUE(animations.defaultAnimationAnimated->IsPlaying());
}

TEST_F(ViewerFlagsVisit, AVisitorWithFingersTurnsPinchesAndPansAndTapsFlagsInBothViews) {
    Visit visit(Viewing("wind_turbine"));
    visit.Play("until \"SceneLoaded wind_turbine\"\nwait 0.5");
    const Pose start = CameraPose();
    // The finger moves 200 pixels in two steps, the same distance as the mouse drag in the test
    // above, and must meet the same limits.
    visit.Play("touch 0 400 360\nwait 0.1\ntouch 0 500 360\ntouch 0 600 360\ntouch 0 up\nwait 1");
    const Pose turned = CameraPose();
    EXPECT_GT(turned.TurnFrom(start), 30);
    EXPECT_NEAR(turned.Distance(), start.Distance(), start.Distance() * 0.02f);

    // Fingers drawn apart about the middle come nearer, and no nearer than that.
    visit.Play(TwoFingers({590, 360}, {690, 360}, {-100, 0}, {100, 0}));
    // The fingers went from 100 to 300 pixels apart about an unmoved middle, so the camera may
    // come nearer but neither turn nor pan.
    const Pose pinched = CameraPose();
    EXPECT_LT(pinched.Distance(), turned.Distance() * 0.9f);
    EXPECT_LT(pinched.TurnFrom(turned), 1);
    EXPECT_LT(glm::distance(pinched.target, turned.target), 0.5f);

    // Two fingers moved together carry the point looked at.
    visit.Play(TwoFingers({590, 360}, {690, 360}, {0, -150}, {0, -150}));
    const Pose panned = CameraPose();
    EXPECT_GT(glm::distance(panned.target, pinched.target), 2);
    EXPECT_NEAR(panned.Distance(), pinched.Distance(), pinched.Distance() * 0.05f);

    // A finger dragged off a title turns the camera; a tap on it opens the flag.
    visit.Play("host SetSceneDefaultView \"\"\nwait 2");
    const std::string tapped = Foremost();
    // Read once and used for both gestures. The drag moves the title away, and the return to the
    // default view before the tap makes this place right again.
    const Engine::Vec2 title = TitleOf(tapped);
    visit.Play(fmt::format("touch 0 {} {}\nwait 0.1\ntouch 0 {} {}\ntouch 0 up\nwait 1.2\n",
                           title.x, title.y, title.x + 40, title.y));
    EXPECT_EQ(FlagsManager::Instance()->ActiveFlag(), nullptr);
    visit.Play("host SetSceneDefaultView \"\"\nwait 2\n" + Tap(title));
    ASSERT_EQ(FlagsManager::Instance()->ActiveFlag(), &FlagWithId(tapped));
    EXPECT_LT(FromViewOf(tapped), 0.5f);

    // In circle view a tap hands the page the flag's details.
    visit.Play("host ToggleFlagsVisibility false\nhost SetSceneDefaultView \"\"\nwait 2");
    const std::string circle = Foremost();
    ::testing::internal::CaptureStdout();
    visit.Play(Tap(CircleOf(circle)));
    const std::string output = ::testing::internal::GetCapturedStdout();
    // Doubled braces are how `fmt` writes single ones. The label is put in as it stands, so this
    // match holds for labels that JSON writes without escapes.
    EXPECT_THAT(output,
                HasSubstr(fmt::format(R"({{"record":"OpenFlagDetail","data":{{"title":"{}",)",
                                      FlagWithId(circle).GetFlagJson().label)));
    EXPECT_EQ(FlagsManager::Instance()->ActiveFlag(), &FlagWithId(circle));
}

// Loads a second scene with `autoPlayAnimation`, as the host does, and follows the tour to its
// end: the subtitles go, the selected animation stops and the default one plays again.
TEST_F(ViewerFlagsVisit, TheHostAsksForTheTourWhichSpeaksAndGivesBackTheLoop) {
    Visit visit(Viewing("pwr_reactor"));
    visit.Play(R"(until "SceneLoaded pwr_reactor"
host LoadScene "wind_turbine:autoPlayAnimation"
until "SceneLoaded wind_turbine"
wait 1)");
    const Viewer::SubtitlesManager& subtitles = *Viewer::SubtitlesManager::Instance();
    EXPECT_TRUE(subtitles.canvas->GetObject().ActiveInHierarchy());
    EXPECT_EQ(subtitles.subtitleText->Text(), "<b>Wind turbine</b>");
    visit.Play("until \"Animation finished\" 70\nwait 0.1");
    EXPECT_FALSE(subtitles.canvas->GetObject().ActiveInHierarchy());
    const Viewer::SceneAnimationsManager& animations = *Viewer::SceneAnimationsManager::Instance();
    EXPECT_FALSE(animations.SelectedAnimation()->IsPlaying());
    EXPECT_TRUE(animations.defaultAnimation->IsPlaying());
    EXPECT_THAT(visit.TakeProblems(), IsEmpty());
}

}  // namespace
}  // namespace Testing
