/*
 * Writes pictures as PNG and JPEG, reads them back, and loads damaged files as textures and
 * sprites. A field with two differently coloured corners serves as the sample, so a flip shows as
 * a wrong colour. Each damaged file must fail both loads, with one logged line apiece that gives
 * its name and the reason.
 */
#include "engine/render/picture.h"

#include <fstream>

#include "engine/assets/catalogue.h"
#include "engine/render/texture.h"
#include "engine/system/files.h"
#include "engine/ui/sprite.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Pictures = Testing::WorldTest;

/// Red in the bottom left corner and blue in the top right of a grey field, so that a picture
/// turned over or mirrored shows it.
Picture Corners() {
    Picture picture{{40, 30}, std::vector<Color32>(40 * 30, Color32{128, 128, 128, 255})};
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            picture.pixels[y * 40 + x] = {220, 20, 20, 255};
            // The opposite corner, counted from the end: x = 0, y = 0 gives 29 * 40 + 39 = 1199,
            // the last of the 1200 pixels.
            picture.pixels[(29 - y) * 40 + 39 - x] = {20, 20, 220, 255};
        }
    }
    return picture;
}

std::string Bytes(const std::filesystem::path& file) { return ReadFile(file).value_or(""); }

TEST_F(Pictures, PngAndJpegKeepTheirPixelsTheRightWayUp) {
    const Picture original = Corners();
    WritePng(original, content.Path() / "corners.png");
    WriteJpeg(original, content.Path() / "corners.jpg", 95);

    // PNG is lossless, so the pixels must match exactly; JPEG is compared below within 12 levels.
    EXPECT_EQ(ReadPicture(content.Path() / "corners.png").pixels, original.pixels);
    const Picture jpeg = ReadPicture(content.Path() / "corners.jpg");
    ASSERT_EQ(jpeg.size, original.size);
    // The points are well inside the red, blue and grey areas, away from edges that JPEG smears.
    // {4, 25} is grey, but would be red if the rows were turned over.
    for (const glm::ivec2 at : {glm::ivec2{4, 4}, {35, 25}, {20, 15}, {4, 25}}) {
        const auto [x, y] = std::pair{at.x, at.y};
        const Color32 was = original.At(x, y);
        const Color32 is = jpeg.At(x, y);
        EXPECT_NEAR(is.r, was.r, 12) << x << ", " << y;
        EXPECT_NEAR(is.b, was.b, 12) << x << ", " << y;
    }
    EXPECT_THROW(WritePng(original, content.Path() / "no folder" / "x.png"), std::runtime_error);
}

TEST_F(Pictures, ADamagedPictureFailsItsLoadWithALineThatNamesIt) {
    WritePng(Corners(), content.Path() / "good.png");
    WriteJpeg(Corners(), content.Path() / "good.jpg", 90);
    const std::string png = Bytes(content.Path() / "good.png");
    const std::string jpeg = Bytes(content.Path() / "good.jpg");
    std::string huge = png;
    huge[16] = '\x7f';  // The header's width, high byte.
    std::string vast = png;
    // These are the third of the four bytes of width and height, high byte first. 0x30 * 256 =
    // 12288 is added to the old 40 and 30, which gives the 12328 x 12318 expected below.
    for (const int at : {18, 22}) vast[at] = '\x30';  // 12,288 by 12,288 pixels.

    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte header chunk, so
    // "header alone" has a size but no pixel data.
    const std::tuple<const char*, std::string, const char*> damages[] = {
        {"png cut short", png.substr(0, png.size() / 2), "incomplete"},
        {"jpeg cut short", jpeg.substr(0, jpeg.size() / 2), "incomplete"},
        {"png of absurd width", huge, "not a PNG or JPEG"},
        {"png of too many pixels", vast, "12328 x 12318 pixels"},
        {"png header alone", png.substr(0, 33), "incomplete"},
        {"text", "not a picture at all", "not a PNG or JPEG"},
        {"nothing", "", "not a PNG or JPEG"},
    };
    for (const auto& [what, bytes, reason] : damages) {
        const std::string name =
            std::string{what} + (bytes.starts_with("\xFF\xD8") ? ".jpg" : ".png");
        std::ofstream{content.Path() / name, std::ios::binary} << bytes;
        log.problems.clear();
        EXPECT_FALSE(LoadAsset<Texture>(name)) << what;
        EXPECT_FALSE(LoadAsset<Sprite>(name)) << what;
        // One line from the texture and one from the sprite.
        ASSERT_EQ(log.problems.size(), 2u) << what;
        for (const std::string& line : log.problems) {
            EXPECT_THAT(line, testing::HasSubstr(name + ": "));
            EXPECT_THAT(line, testing::HasSubstr(reason));
        }
        Step();
    }
    EXPECT_TRUE(LoadAsset<Texture>("good.jpg"));
}

}  // namespace
}  // namespace Engine
