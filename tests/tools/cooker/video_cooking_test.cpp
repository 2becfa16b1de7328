/*
 * Cooks a one-page storyboard into a film inside temporary folders, then judges the result by its
 * length, its log and the colour of single pixels. VideoSources writes the footage and drawing
 * once; a test then calls Board to set the shots, Cook to run the kitchen, and Shown to look at
 * the film, which needs a Cook that succeeded. Successive calls share the three folders, so what
 * one Cook leaves on disk is there for the next.
 */
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "cooker/core/files.h"
#include "cooker/steps/steps.h"
#include "engine/video/video_clip.h"
#include "support/media_files.h"
#include "support/temporary_folder.h"

namespace Testing {
namespace {

// Board asks for a film of this size and Shown takes Width as the length of a row, so both must
// change together.
constexpr int Width = 320;
constexpr int Height = 180;

/// A second of footage, red and then green, and a blue drawing.
class VideoSources {
public:
    VideoSources() {
        // The colour turns at exactly 0.5 s: at 24 pictures a second, pictures 0 to 11 are red,
        // and picture 12, at T = 0.5, is already green.
        Encode(
            "-f lavfi -i \"color=s=160x90:r=24:d=1,format=rgb24,geq=r='255*lt(T,0.5)'"
            ":g='255*gte(T,0.5)':b=0,format=yuv420p\" -c:v libx264",
            source.Path() / "videos/footage/colours.mp4");
        source.Write("videos/drawings/blue.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200">)"
                     R"(<rect width="100" height="200" fill="#00f"/></svg>)");
        source.Write("videos/footage/broken.mp4", "not a video");
    }

    void Board(std::string_view shots) const {
        source.Write("videos/board.yaml",
                     fmt::format("size: [{}, {}]\nlocale: en\nshots:\n{}", Width, Height, shots));
    }

    struct Result {
        bool succeeded = false;
        std::string log;
    };
    // Each call builds a new Kitchen and a new log, so the log tells of this run alone.
    Result Cook() const {
        std::ostringstream log;
        Cooker::Kitchen kitchen{{.source = source.Path(), .out = out.Path(), .cache = cache.Path()},
                                log};
        Cooker::AddVideos(kitchen);
        const bool succeeded = kitchen.Run();
        return {succeeded, log.str()};
    }

    const Cooker::Path& Source() const { return source.Path(); }
    Cooker::Path Cooked() const { return out.Path() / "videos/board.mp4"; }

    /// The channels that are lit at a pixel of the cooked video's picture at `seconds`.
    std::string Shown(float seconds, int x, int y) const {
        const Cooker::Path raw = out.Path() / "frame.rgb";
        // The raw picture has no header, just three bytes a pixel, row by row. Shown is called
        // repeatedly, hence -y to overwrite the last picture.
        Encode(fmt::format("-y -ss {} -i '{}' -frames:v 1 -f rawvideo -pix_fmt rgb24", seconds,
                           Cooked().string()),
               raw);
        const std::string pixels = Cooker::ReadFile(raw);
        const auto lit = [&](int channel) {
            // Pixel (120, 90) starts at byte 3 * (90 * 320 + 120) = 86760. The cast matters where
            // char is signed: a full channel, 255, would otherwise read as -1 and count as dark.
            return static_cast<unsigned char>(pixels.at(3 * (y * Width + x) + channel)) > 160;
        };
        return std::string(lit(0), 'r') + std::string(lit(1), 'g') + std::string(lit(2), 'b');
    }

private:
    TemporaryFolder source;
    TemporaryFolder out;
    TemporaryFolder cache;
};

// The shots start at 0, 1 and 1.5 s. The last takes just 0.2 s of footage, from the green half, so
// its speech has to run on over a held picture.
constexpr char FootageShots[] = R"(  - footage: videos/footage/colours.mp4
    pictures: [videos/drawings/blue.svg]
  - pictures: [videos/drawings/blue.svg]
    each: 0.5
  - footage: videos/footage/colours.mp4
    from: 0.6
    to: 0.8
    pictures: [videos/drawings/blue.svg]
    caption: Point at the button
    say: Point your finger at the button.
)";

TEST(VideoCooking, LaysFootageBesideItsDrawingAndHoldsItWhileTheWordsGoOn) {
    const VideoSources sources;
    sources.Board(FootageShots);
    const auto [succeeded, log] = sources.Cook();
    ASSERT_TRUE(succeeded) << log;

    const auto clip = Engine::VideoClip::Decode(sources.Cooked());
    EXPECT_EQ(clip->file->picture.width, Width);
    EXPECT_EQ(clip->file->picture.height, Height);
    ASSERT_EQ(clip->AudioTrackCount(), 1);
    // The whole footage, half a second of drawing, and then the words with a breath on each side,
    // which outlast their stretch of footage.
    const double words = clip->file->sounds[0].seconds - 1.5 - 0.4;
    // The sound ends with the last word, so the time before the third shot and one breath of 0.4 s
    // are taken off it. A sound of 3.9 s would mean 2 s of words and a film of 4.3 s.
    EXPECT_GT(words, 1);
    EXPECT_NEAR(clip->Length(), 1.5 + words + 0.8, 0.1);

    // The footage fills the left three quarters, and the drawing the rest.
    EXPECT_EQ(sources.Shown(0.2f, 120, 90), "r");
    EXPECT_EQ(sources.Shown(0.2f, 280, 90), "b");
    EXPECT_EQ(sources.Shown(0.8f, 120, 90), "g");
    // Without footage, the drawing is fitted into the middle of the whole frame.
    EXPECT_EQ(sources.Shown(1.2f, 160, 90), "b");
    // At 1:2 the drawing is at most 90 wide in a frame 180 high, so it lies between x = 115 and
    // 205, and 20 is background.
    EXPECT_EQ(sources.Shown(1.2f, 20, 90), "");
    // The stretch starts where it is told, and its last picture stays until the words end.
    EXPECT_EQ(sources.Shown(1.55f, 120, 70), "g");
    EXPECT_EQ(sources.Shown(float(clip->Length()) - 0.2f, 120, 70), "g");
    EXPECT_EQ(sources.Shown(float(clip->Length()) - 0.2f, 280, 70), "b");

    // Neither the storyboard nor its sources have changed since the first Cook.
    EXPECT_NE(sources.Cook().log.find("Cooked 0 files"), std::string::npos)
        << "an unchanged video is made again";
}

struct MistakeCase {
    std::string shot;
    std::string expected;
};

TEST(VideoCooking, StopsAtAMistakeInTheStoryboardWithItsLine) {
    const VideoSources sources;
    const std::string drawing = "    pictures: [videos/drawings/blue.svg]\n";
    // A drawing that is there, by a way that leads out of the sources and back.
    const std::string outAndBack =
        "../" + sources.Source().filename().string() + "/videos/drawings/blue.svg";
    const std::vector<MistakeCase> cases{
        {"  - footage: videos/footage/missing.mp4\n" + drawing,
         "videos/board.yaml:4: there is no footage videos/footage/missing.mp4"},
        {"  - footage: videos/footage/broken.mp4\n" + drawing,
         "videos/board.yaml:4: the footage cannot be read"},
        {"  - footage: videos/footage/colours.mp4\n    to: 1.5\n" + drawing,
         "videos/board.yaml:5: the footage ends at 1.00 s"},
        {"  - footage: videos/footage/colours.mp4\n    from: 0.5\n    to: 0.5\n" + drawing,
         "videos/board.yaml:6: the stretch of footage is empty"},
        {"  - footage: videos/footage/colours.mp4\n    from: -1\n" + drawing,
         "videos/board.yaml:5: the footage starts at 0"},
        {"  - from: 0.5\n    each: 1\n" + drawing,
         "videos/board.yaml:4: only footage has a stretch to show"},
        {"  - footage: videos/footage/colours.mp4\n    pictures: [" + outAndBack + "]\n",
         "videos/board.yaml:5: there is no drawing " + outAndBack},
        {"  - footage: videos/footage/colours.mp4\n    pictures: []\n",
         "videos/board.yaml:4: the shot shows nothing"},
    };
    // Each case overwrites the same storyboard, and EXPECT lets the remaining cases run after a
    // failure.
    for (const MistakeCase& mistake : cases) {
        sources.Board(mistake.shot);
        const auto [succeeded, log] = sources.Cook();
        EXPECT_FALSE(succeeded) << mistake.shot;
        EXPECT_NE(log.find(mistake.expected), std::string::npos) << mistake.shot << log;
    }
}

}  // namespace
}  // namespace Testing
