/*
 * Requests tutorial clips from the loader and records the answers through a listener component.
 * Frames are stepped by hand, so a test can tell an answer given inside the call from one that
 * comes later. The cases cover a first load, a repeat from what is kept, a request made during
 * another load, and a clip that fails.
 */
#include "game/core/video_loader.h"

#include <gmock/gmock.h>

#include "support/media_files.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::VideoClip;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr const char* HandsFile = "videos/video_en_tutorial_hands.mp4";
constexpr const char* ControllersFile = "videos/video_en_tutorial_controllers.mp4";

/// Hears the loader's answers, and can be destroyed before one comes.
struct Listener final : Engine::Component {
    // A null clip is recorded as text, so a failed load can be told from no answer at all.
    void Heard(std::shared_ptr<VideoClip> clip) { answers.push_back(clip ? clip->name : "null"); }
    std::vector<std::string> answers;
};

class VideoLoaderTest : public WorldTest {
protected:
    VideoLoaderTest() {
        // Half a second of plain colour at 10 frames a second, so five small frames. The
        // controllers clip is not made here, and a test that wants it to load has to write it.
        Encode("-f lavfi -i color=s=32x18:r=10:d=0.5", content.Path() / HandsFile);
    }

    void Ask(VideoLoader::VideoType type, Listener& to) {
        loader.LoadVideo(type, Engine::Bind(to, &Listener::Heard));
    }

    VideoLoader& loader = Spawn<VideoLoader>();
    Listener& listener = Spawn<Listener>();
};

// Without an application the videos are the English ones.
TEST_F(VideoLoaderTest, AnswersOnALaterFrameAndThenAtOnceFromWhatItKeeps) {
    Ask(VideoLoader::VideoType::TutorialHands, listener);
    EXPECT_TRUE(listener.answers.empty());
    Step(3);
    EXPECT_THAT(listener.answers, ::testing::ElementsAre("video_en_tutorial_hands"));

    Ask(VideoLoader::VideoType::TutorialHands, listener);
    // No frame has run since the second request, so the second answer came from inside the call.
    EXPECT_EQ(listener.answers.size(), 2u);
    EXPECT_THAT(log.lines, Contains("Video [video_en_tutorial_hands] already loaded"));
}

TEST_F(VideoLoaderTest, DropsARequestWhileALoadRuns) {
    Listener& other = Spawn<Listener>();
    Ask(VideoLoader::VideoType::TutorialHands, listener);
    Ask(VideoLoader::VideoType::TutorialControllers, other);
    Step(3);
    EXPECT_EQ(listener.answers.size(), 1u);
    // The second request is dropped rather than queued: its listener hears nothing, not even null,
    // and the loader is idle again.
    EXPECT_TRUE(other.answers.empty());
    EXPECT_FALSE(loader.Loading());
}

// A missing or damaged clip is answered with null and kept for no one, so a later request goes
// back to the catalogue.
TEST_F(VideoLoaderTest, AnswersNullForAClipThatFailsAndTriesAgainLater) {
    content.Write(ControllersFile, "not a video");
    Ask(VideoLoader::VideoType::TutorialControllers, listener);
    Step(3);
    EXPECT_THAT(listener.answers, ::testing::ElementsAre("null"));
    EXPECT_THAT(log.problems,
                Contains(HasSubstr("Video [video_en_tutorial_controllers] loading failed")));

    // The good clip takes the same path as the damaged one, so it can load only if the failure was
    // not remembered.
    std::filesystem::remove(content.Path() / ControllersFile);
    Encode("-f lavfi -i color=s=32x18:r=10:d=0.5", content.Path() / ControllersFile);
    Ask(VideoLoader::VideoType::TutorialControllers, listener);
    Step(3);
    EXPECT_THAT(listener.answers, ::testing::ElementsAre("null", "video_en_tutorial_controllers"));
}

}  // namespace
}  // namespace Testing
