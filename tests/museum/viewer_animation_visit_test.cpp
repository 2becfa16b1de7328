/*
 * Runs the viewer on the wind turbine scene and checks which camera draws, which subtitle shows
 * and whether the rotor turns. Each test builds its options with Viewing, advances the run through
 * scripted Play steps and reads the state between them. The managers are singletons, so they are
 * fetched only once the scene has loaded.
 */
#include "app/script/named_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/visit.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace Testing {
namespace {

using Viewer::SceneAnimationsManager;
using Viewer::SubtitlesManager;

// An empty locale leaves the default of the options in place, and the English texts expected in
// the first test rest on that default.
Orvanta::Options Viewing(std::string request, std::string locale = "") {
    Orvanta::Options options;
    options.viewer = std::move(request);
    if (!locale.empty()) options.locale = std::move(locale);
    return options;
}

/// The subtitle on the screen; "" for none.
std::string Subtitle() {
    const SubtitlesManager* manager = SubtitlesManager::Instance();
    // The canvas is checked before the label, so a hidden canvas gives "" whatever text the label
    // still holds.
    if (!manager || !manager->canvas->GetObject().ActiveInHierarchy()) return "";
    return manager->subtitleText->Text();
}

// Also false when there is no scene camera at all.
bool SeenThroughTheSceneCamera() {
    const Viewer::SceneCamera* camera = Viewer::SceneCamera::Instance();
    return camera && Engine::Camera::Main() == camera->QuarnCamera();
}

Engine::Quat RotorTurn() { return Orvanta::NamedObject("rotor").Rotation(); }

TEST(ViewerAnimationVisit, TheAskedForTourPlaysWithSubtitlesAndGivesBackTheTurningLoop) {
    Visit visit(Viewing("wind_turbine:autoPlayAnimation"));
    visit.Play(R"(until "SceneLoaded wind_turbine"
wait 1)");
    const SceneAnimationsManager* animations = SceneAnimationsManager::Instance();
    ASSERT_NE(animations, nullptr);
    EXPECT_TRUE(animations->SelectedAnimation()->IsPlaying());
    EXPECT_EQ(animations->GetSelectedAnimationLabel(), "Wind turbine");
    EXPECT_FALSE(SeenThroughTheSceneCamera()) << "the tour has its own camera";
    EXPECT_EQ(Subtitle(), "<b>Wind turbine</b>");
    visit.Play("wait 4");
    EXPECT_EQ(Subtitle(),
              "<b>Rotor blade</b><br>Each blade is shaped like the wing of an aircraft.");

    visit.Play(R"(until "Animation finished" 70)");
    visit.Play("wait 0.1");
    EXPECT_EQ(Subtitle(), "");
    EXPECT_TRUE(SeenThroughTheSceneCamera());
    EXPECT_TRUE(animations->defaultAnimation->IsPlaying());
    // The samples are 1 s apart, so a loop making whole turns in that second would look still.
    const Engine::Quat turned = RotorTurn();
    visit.Play("wait 1");
    EXPECT_NE(RotorTurn(), turned) << "the rotor turns in the loop";

    // The 0.1 s lets the hiding take effect before the first sample; one more step of the rotor
    // after it would break the exact comparison.
    visit.Play("host ToggleLoopAnimationVisibility false\nwait 0.1");
    const Engine::Quat still = RotorTurn();
    visit.Play("wait 1");
    EXPECT_EQ(RotorTurn(), still);
    EXPECT_THAT(visit.TakeProblems(), ::testing::IsEmpty());
}

TEST(ViewerAnimationVisit, SubtitlesSpeakTheRunsLocaleAndWaitToBeAskedFor) {
    // Without ":autoPlayAnimation" in the request the tour is selected but does not start.
    Visit visit(Viewing("wind_turbine", "cs"));
    visit.Play(R"(until "SceneLoaded wind_turbine"
wait 1)");
    SceneAnimationsManager* animations = SceneAnimationsManager::Instance();
    ASSERT_NE(animations, nullptr);
    EXPECT_FALSE(animations->SelectedAnimation()->IsPlaying());
    EXPECT_EQ(Subtitle(), "");
    animations->PlaySelectedAnimation(false);
    // As in the first test, where 1 s and 4 s add up, 5 s reaches the blade's subtitle, past the
    // title.
    visit.Play("wait 5");
    EXPECT_EQ(Subtitle(), "<b>List rotoru</b><br>Každý list má tvar podobný křídlu letadla.");
}

}  // namespace
}  // namespace Testing
