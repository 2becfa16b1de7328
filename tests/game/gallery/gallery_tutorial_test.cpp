/*
 * Checks how the gallery treats a guided tour, played here by a component that answers the tour's
 * questions from plain fields and counts its cancellations. A model's arrival may cancel the tour,
 * and a choice on a menu may silence the robot.
 */
#include "game/gallery/gallery_test.h"
#include "game/gallery/gallery_tutorial_state.h"

namespace Testing {
namespace {

struct Tour final : Engine::Component, GalleryTutorialState {
    bool TutorialNotStarted() const override { return !started; }
    bool ExploringTables() const override { return exploring; }
    void CancelTutorial() override { ++cancelled; }

    bool started = true;
    bool exploring = false;
    int cancelled = 0;
};

using GalleryTutorials = GalleryTest;

TEST_F(GalleryTutorials, AModelThatArrivesOutsideTheExploringPhaseCancelsTheTour) {
    defaults = {"", "", ""};
    StartGallery();
    auto& tour = Spawn<Tour>();
    tour.exploring = true;
    Button(0, 0).OnClick();
    Wait(0.5f);
    EXPECT_EQ(tour.cancelled, 0);

    // The first model came while tables were being explored; the same kind of arrival now ends the
    // tour once.
    tour.exploring = false;
    Button(1, 0).OnClick();
    Wait(0.5f);
    EXPECT_EQ(tour.cancelled, 1);
    EXPECT_EQ(HeardCount(GalleryTable::GalleryModelLoadedEvent), 2);
}

TEST_F(GalleryTutorials, AChoiceSilencesTheRobotUnlessTheTourIsUnderWay) {
    defaults = {"", "", ""};
    MakeClip("speech.mp3");
    const auto clip = Engine::LoadAsset<Engine::AudioClip>("speech.mp3");
    StartGallery();
    Robot::RobotAudio& voice = SpawnRobot();
    auto& tour = Spawn<Tour>();
    tour.exploring = true;
    for (const bool started : {true, false}) {
        tour.started = started;
        voice.Speak(clip);
        // Each round clicks a different button, since a second click on the active one would close
        // the model.
        Button(0, started ? 0 : 1).OnClick();
        EXPECT_EQ(voice.IsSpeaking(), started) << started;
    }
    Engine::Destroy(tour.GetObject());
    Step();
    voice.Speak(clip);
    Button(0, 2).OnClick();
    EXPECT_FALSE(voice.IsSpeaking()) << "without a tour";
}

}  // namespace
}  // namespace Testing
