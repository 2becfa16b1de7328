#include <algorithm>

#include "engine/system/time.h"
#include "game/tutorial/gallery_room_tutorial_activator.h"
#include "support/visit.h"

namespace Testing {
namespace {

constexpr double Frame = 1.0 / 72;

// When the first trace line that holds `text` was written.
double WhenFirst(const Visit& visit, std::string_view text) {
    const auto line = std::ranges::find_if(visit.trace, [text](const Orvanta::TraceLine& line) {
        return line.text.find(text) != std::string::npos;
    });
    EXPECT_NE(line, visit.trace.end()) << "no line holds " << text;
    return line == visit.trace.end() ? 0.0 : line->seconds;
}

double GalleryFirstFrame(const Visit& visit) {
    return WhenFirst(visit, "Scene [gallery_room] loaded");
}

// Runs the program twice on one data folder. The first run ends while its video tutorial plays,
// which is already stored as seen once it has been asked for.
class ReturningVisit : public ::testing::Test {
protected:
    void SetUp() override {
        Visit first{{.dataFolder = data.Path()}};
        first.Play(
            "input controllers\n"
            "until \"Playing tutorial video: video_en_tutorial_controllers\" 5");
    }

    TemporaryFolder data;
};

// On the run after it, the video tutorial comes 7.5 s into the gallery in place of 3.5 s.
TEST_F(ReturningVisit, TheNextRunGetsTheVideoSevenAndAHalfSecondsIn) {
    Visit second{{.dataFolder = data.Path()}};
    second.Play(
        "input controllers\n"
        "until \"Playing tutorial video: video_en_tutorial_controllers\" 9");
    EXPECT_NEAR(WhenFirst(second, "InGameMenuOpenedEvent") - GalleryFirstFrame(second), 7.5, Frame);
}

// A jump 3.4 s in, while the robot has not yet set out for its greeting spot, calls the video off
// for the run: nothing waits for it, and no menu opens by 12 s.
TEST_F(ReturningVisit, AJumpInTheFirstSecondsCallsTheVideoOff) {
    Visit second{{.dataFolder = data.Path()}};
    second.Play(R"(input controllers
until "Scene [gallery_room] loaded"
wait 3
aim right -1 0 -4
stick right 0 1
wait 0.3
stick right 0 0
until "PlayerTeleportedEvent" 0.2)");
    const auto* activator = Engine::Find<Game::GalleryRoomTutorialActivator>();
    ASSERT_NE(activator, nullptr);
    EXPECT_FALSE(activator->Waiting());

    second.Play("wait 8.6");
    ASSERT_GE(Engine::Time::Now() - GalleryFirstFrame(second), 12);
    EXPECT_EQ(second.Count("InGameMenuOpenedEvent"), 0);
    EXPECT_EQ(second.Count("Playing tutorial video"), 0);
}

}  // namespace
}  // namespace Testing
