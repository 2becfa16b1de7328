/*
 * Plays a short generated clip in a real world and checks picture, sound and error reports against
 * the clock. The fixture encodes the clip into the content folder, gives the player a texture and
 * counts its prepared and ended events. Each test then sets a clip or an address, plays or
 * prepares it, and steps the world before looking, since the results are read only after frames
 * have run.
 */
#include "engine/video/video_player.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio.h"
#include "engine/system/files.h"
#include "support/media_files.h"
#include "support/world_test.h"

namespace Engine {
namespace {

/// Three seconds, red, green and blue in turn, with a white square at the top left. The first sound
/// track is silent and the second is not.
const std::string ThreeColours =
    "-f lavfi -i "
    "\"color=s=70x48:r=25:d=3,format=rgb24,geq=r='255*lt(T,1)':g='255*between(T,1,1.99)'"
    ":b='255*gte(T,2)',drawbox=w=16:h=16:c=white:t=fill,format=yuv420p\"" +
    Testing::Tone("0", 3) + Testing::Tone("0.5", 3) +
    "-map 0 -map 1 -map 2 -metadata:s:a:1 language=ces -g 20 -movflags +faststart";

class VideoPlayerTest : public Testing::WorldTest {
protected:
    VideoPlayerTest() {
        Testing::Encode(ThreeColours, content.Path() / "videos/colours.mp4");
        player.targetTexture = std::make_shared<RenderTexture>();
        player.prepareCompleted.Subscribe([this] { ++prepared; });
        player.loopPointReached.Subscribe([this] { ++ended; });
    }

    /// The channels that are lit at a pixel.
    std::string Shown(int x = 69, int y = 0) {
        // The texture is brought up to date first, so a pixel is never read from an earlier look.
        // The default pixel, at the bottom right, lies outside the white square and shows the
        // plain colour.
        player.RefreshTexture();
        const Color32 pixel = player.targetTexture->PixelAt(x, y);
        return std::string(pixel.r > 200, 'r') + std::string(pixel.g > 200, 'g') +
               std::string(pixel.b > 200, 'b');
    }

    VideoPlayer& player = Spawn<VideoPlayer>();
    int prepared = 0;
    int ended = 0;
};

TEST_F(VideoPlayerTest, ShowsTheFrameOfItsTimeTheRightWayUp) {
    player.SetClip(LoadAsset<VideoClip>("colours"));
    player.Play();
    // The waits add up to 0.9, 1.1, 2.9 and 3.9 seconds: just before and after the change to
    // green, just before the end, and well past it.
    Wait(0.9f);
    EXPECT_EQ(Shown(), "r");
    EXPECT_EQ(player.targetTexture->Size(), PixelSize(70, 48));
    // Rows count from the bottom: row 44 of 48 is the fourth from the top, inside the 16 pixel
    // square. An upside-down picture would give plain red here.
    EXPECT_EQ(Shown(4, 44), "rgb");
    Wait(0.2f);
    EXPECT_EQ(Shown(), "g");
    Wait(1.8f);
    EXPECT_EQ(Shown(), "b");
    EXPECT_EQ(ended, 0);
    Wait(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.IsPlaying());

    // Playing again after the end starts from the first frame, and the clip is not prepared a
    // second time.
    player.Play();
    Step();
    EXPECT_EQ(Shown(), "r");
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, OnlyTheEnabledTrackIsHeard) {
    ASSERT_TRUE(Use<Audio>().OpenLoopback());
    player.SetClip(LoadAsset<VideoClip>("colours"));
    ASSERT_EQ(player.Clip()->AudioTrackCount(), 2);
    EXPECT_EQ(player.Clip()->AudioLanguage(1), "ces");
    const auto loudness = [this] {
        Wait(0.3f);
        return Testing::Loudness(Use<Audio>().FrameMix());
    };
    AudioSource& speaker = Spawn<AudioSource>();
    for (const int heard : {0, 1}) {
        for (const int track : {0, 1}) {
            // Both tracks feed the same speaker, so only the enabled flags decide which one is
            // heard.
            player.SetTargetAudioSource(track, speaker);
            player.EnableAudioTrack(track, track == heard);
        }
        player.Play();
        EXPECT_EQ(loudness() > 0.01f, heard == 1);
        player.Stop();
        EXPECT_LT(loudness(), 1e-4f);
    }
}

TEST_F(VideoPlayerTest, AnAddressIsPreparedAndABadOneIsReportedByName) {
    const std::string whole = *ReadFile(content.Path() / "videos/colours.mp4");
    // The index sits at the front (faststart), so this copy still describes the whole clip but
    // lacks the last third of its bytes. The 200 byte copy ends inside the index.
    content.Write("bad/cut.mp4", whole.substr(0, whole.size() * 2 / 3));
    content.Write("bad/head.mp4", whole.substr(0, 200));
    Testing::Encode(Testing::Tone("0.5", 1), content.Path() / "bad/sound.mp4");
    for (const char* address : {"bad/cut.mp4", "bad/head.mp4", "bad/sound.mp4", "bad/none.mp4",
                                "../outside.mp4", "http://127.0.0.1/video.mp4"}) {
        log.problems.clear();
        player.SetAddress(address);
        player.Play();
        Step(10);
        EXPECT_FALSE(player.IsPlaying()) << address;
        // Exactly one problem may be logged in ten frames, and it must name the address. That is
        // why the log is cleared for each address.
        EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr(address)));
    }
    EXPECT_EQ(prepared, 0);

    player.SetAddress("videos/colours.mp4");
    player.Prepare();
    Step(10);
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Engine
