/*
 * Tests the way from a model to a picture file. Framing chooses a View, Studio renders the model
 * through it into rows of RGBA bytes, and Picture saves those as PNG or JPEG. The view is checked
 * through projected points, the renders through statistics over their pixels rather than stored
 * images, and the files by reading them back with the engine.
 */
#include "modeller/picture/studio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "engine/render/picture.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/process/copies.h"
#include "support/temporary_folder.h"

namespace Modeller {
namespace {

TEST(View, ProjectsOntoThePictureFromTheTopLeft) {
    // The eye looks along +z with +x to the right. Pixel y grows downward, so a higher point has a
    // smaller y.
    const View view{{0, 0, -10}, {0, 0, 0}, 60, 640, 360, false};
    const auto centre = view.Project({0, 0, 0});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 320, 1e-3f);
    EXPECT_NEAR(centre->y, 180, 1e-3f);
    EXPECT_GT(view.Project({1, 1, 0})->x, 320);
    EXPECT_LT(view.Project({1, 1, 0})->y, 180);
    // The top edge of the frame lies 30 degrees up.
    EXPECT_NEAR(view.Project({0, 10 * std::tan(Radians(30)), 0})->y, 0, 1e-2f);
    // A point behind the eye has no place in the picture, so the result is empty.
    EXPECT_FALSE(view.Project({0, 0, -11}));
}

TEST(Framing, FillsThePictureWithTheModelAndNotItsSurroundings) {
    const Model tower = Box({2, 8, 3}, GreyPaint) + Box({300, 1, 300}, Grass).As(Surroundings);
    // A wide and a tall picture, so that both the height and the width get to be the side that
    // limits the framing.
    for (const auto& [width, height] : {std::pair{640, 360}, std::pair{200, 400}}) {
        const View view = Framing(tower, width, height);
        // Starts inside out, so the first point sets both corners.
        Engine::Rect covered{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        // The tower was added first, so mesh 0 is the tower without the ground.
        for (const Vertex& vertex : tower.meshes[0].vertices) {
            const auto at = view.Project(vertex.position);
            ASSERT_TRUE(at);
            covered.min = glm::min(covered.min, *at);
            covered.max = glm::max(covered.max, *at);
        }
        EXPECT_GE(covered.min.x, 0);
        EXPECT_GE(covered.min.y, 0);
        EXPECT_LE(covered.max.x, static_cast<float>(width));
        EXPECT_LE(covered.max.y, static_cast<float>(height));
        const Vec2 share = covered.Size() / Vec2{width, height};
        // The shapes of tower and picture differ, so only the tighter direction can be filled.
        EXPECT_GT(std::max(share.x, share.y), 0.85f) << width << " x " << height;
        // Centred both ways, near enough for a perspective.
        EXPECT_NEAR(covered.Center().x, width / 2.0f, width * 0.03f);
        EXPECT_NEAR(covered.Center().y, height / 2.0f, height * 0.03f);
        // Looking down on it from in front, turned toward -x.
        EXPECT_GT(view.eye.y, 4);
        EXPECT_LT(view.eye.z, 0);
        EXPECT_GT(view.eye.x, 0);
    }
}

std::uint8_t Channel(const Picture& picture, int x, int y, int channel) {
    // Rows run from the top, four bytes to a pixel. The position isn't checked, so it must lie
    // inside the picture.
    return picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4 + channel)];
}

TEST(Studio, DrawsTheModelOverAClearBackgroundTheSameEveryTime) {
    const Model model = Bake(Box({1, 1, 1}, RedPaint) + Cylinder(0.3f, 1.5f, Steel).At(1, 0, 0));
    View view = Framing(model, 96, 64);
    view.transparent = true;
    const Studio studio{model};
    const Picture picture = studio.Render(view);
    ASSERT_EQ(picture.rgba.size(), 96U * 64 * 4);
    EXPECT_EQ(Channel(picture, 0, 0, 3), 0);
    EXPECT_EQ(Channel(picture, 95, 63, 3), 0);
    int covered = 0;
    int soft = 0;
    // Starts at 3 to step through the alpha bytes alone: 255 is solid, 0 is background, and
    // between them lie edges.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
        covered += picture.rgba[i] == 255 ? 1 : 0;
        soft += picture.rgba[i] > 0 && picture.rgba[i] < 255 ? 1 : 0;
    }
    EXPECT_GT(covered, 96 * 64 / 5);
    // The edges are smoothed.
    EXPECT_GT(soft, 20);

    // A second studio on another thread must give the same bytes, so a render can't depend on what
    // was drawn before or on where it runs.
    auto again = std::async(std::launch::async, [&] { return Studio{model}.Render(view).rgba; });
    EXPECT_EQ(again.get(), picture.rgba);
}

TEST(Studio, LightsFromTheSunWithShadowsAndTheSky) {
    // A post on a wide floor, seen from above: its shadow falls on the floor away from the sun.
    const Model model =
        Box({20, 0.2f, 20}, WhitePaint) + Cylinder(0.2f, 4, WhitePaint).At(0, 0.2f, 0);
    // The eye is a hair off the vertical, because looking straight down along the up direction
    // would leave no way to tell which side is right.
    const View view{{0, 30, -0.01f}, {0, 0, 0}, 40, 120, 120, false};
    const Picture picture = Studio{model}.Render(view);
    int darkest = 255;
    int brightest = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        // The floor and the post are white, so red alone serves as their brightness.
        darkest = std::min<int>(darkest, picture.rgba[i]);
        brightest = std::max<int>(brightest, picture.rgba[i]);
        EXPECT_EQ(picture.rgba[i + 3], 255);
    }
    EXPECT_GT(brightest, 200);
    EXPECT_LT(darkest, brightest * 2 / 3);
}

TEST(Picture, SavesPngWithAlphaAndJpeg) {
    Picture picture{3, 2, {}};
    // The largest values are 40 x 5 = 200 and 50 x 5 = 250, which still fit in a byte.
    for (int i = 0; i < 6; ++i)
        picture.rgba.insert(picture.rgba.end(),
                            {std::uint8_t(40 * i), 100, 200, std::uint8_t(50 * i)});
    const Testing::TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();

    picture.Save(folder / "small.png");
    const Engine::Picture png = Engine::ReadPicture(folder / "small.png");
    ASSERT_EQ(png.size, (Engine::PixelSize{3, 2}));
    // The engine keeps the bottom row first.
    EXPECT_EQ(png.At(2, 0), (Engine::Color32{200, 100, 200, 250}));
    // This is the top left pixel. It is fully clear and yet keeps its green and blue, so colour
    // isn't multiplied by alpha on saving.
    EXPECT_EQ(png.At(0, 1), (Engine::Color32{0, 100, 200, 0}));

    picture.Save(folder / "small.jpg");
    // JPEG is lossy and has no alpha, so only the size is compared.
    EXPECT_EQ(Engine::ReadPicture(folder / "small.jpg").size, (Engine::PixelSize{3, 2}));

    // Ten bytes where 4 x 4 pixels need 64. The save must fail before it leaves a file behind.
    Picture broken{4, 4, std::vector<std::uint8_t>(10)};
    EXPECT_THROW(broken.Save(folder / "broken.png"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "broken.png"));
    EXPECT_THROW(picture.Save(folder / "missing" / "small.png"), std::runtime_error);
}

}  // namespace
}  // namespace Modeller
