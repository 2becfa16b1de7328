/*
 * Checks that a lowered render scale draws fewer pixels and stretches them over the same screen,
 * and that the scales multiply and stay within bounds. The fixture builds a crowded picture, takes
 * screenshots at chosen scales and repeats the stretching on the CPU, so that the renderer's
 * result can be held against one worked out separately. The size arithmetic is tested apart, on a
 * plain value without a scene.
 */
#include "engine/render/resolution.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_test.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

class RenderScale : public Testing::RenderTest {
protected:
    static constexpr PixelSize Screen{128, 96};

    RenderScale() {
        Use<Engine::Screen>().size = Screen;
        camera.GetObject().SetLocalPosition({0, 0, -4});
        // Tilted boxes of many colours, so that every pixel counts.
        for (int i = 0; i < 24; ++i) {
            // The boxes fill a grid of 6 by 4, row by row: i = 8 gives column 2 and row 1, so x =
            // -0.4 and y = -0.4.
            const int column = i % 6, row = i / 6;
            Object& box = CreateObject("Box");
            box.SetLocalPose(
                {{(float(column) - 2.5f) * 0.8f, (float(row) - 1.5f) * 0.8f, float(i % 5) * 0.3f},
                 Euler(17.0f * i, 29.0f * i, 11.0f * i)});
            box.SetLocalScale(0.55f);
            const Color color{float(i % 3) / 2, float(i % 4) / 3, float(i % 5) / 4};
            AddMesh(box, Primitives::Box(), Material::Unlit(color));
        }
    }

    Picture ScreenshotAt(float scale) {
        Use<Renderer>().resolution.renderScale = scale;
        return Use<Renderer>().Screenshot();
    }

    /// Stretches a picture as the renderer does, blending the four nearest pixels.
    static Picture Stretched(const Picture& small, PixelSize size) {
        Picture large{size, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
        const Vec2 step = Vec2{small.size} / Vec2{size};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Pixel centres lie at halves, hence the shift before and after scaling. At half
                // size, x = 1 maps to 1.5 * 0.5 - 0.5 = 0.25, which is three parts of pixel 0 and
                // one of pixel 1.
                const Vec2 at = (Vec2{x, y} + 0.5f) * step - 0.5f;
                const glm::ivec2 low = glm::floor(at);
                const Vec2 t = at - Vec2{low};
                const auto pixel = [&](int dx, int dy) {
                    // At the rim a neighbour may lie outside: x = 0 maps to -0.25, so low is -1.
                    // Clamping repeats the edge pixel instead of reading past the picture.
                    const glm::ivec2 p =
                        glm::clamp(low + glm::ivec2{dx, dy}, glm::ivec2{0}, small.size - 1);
                    const Color32 c = small.At(p.x, p.y);
                    return Vec3{c.r, c.g, c.b};
                };
                const Vec3 mixed = glm::mix(glm::mix(pixel(0, 0), pixel(1, 0), t.x),
                                            glm::mix(pixel(0, 1), pixel(1, 1), t.x), t.y);
                const glm::ivec3 bytes = glm::round(mixed);
                large.pixels[y * size.x + x] = {std::uint8_t(bytes.r), std::uint8_t(bytes.g),
                                                std::uint8_t(bytes.b), 255};
            }
        }
        return large;
    }

    /// The mean difference of the colour bytes.
    static float Difference(const Picture& a, const Picture& b) {
        // The bytes become int before they are subtracted, so a negative difference does not wrap.
        // Both pictures must have the same size, since b is read at a's indices.
        float sum = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            sum += std::abs(a.pixels[i].r - b.pixels[i].r) +
                   std::abs(a.pixels[i].g - b.pixels[i].g) +
                   std::abs(a.pixels[i].b - b.pixels[i].b);
        }
        return sum / float(a.pixels.size() * 3);
    }
};

TEST_F(RenderScale, HalfTheScaleDrawsAQuarterOfThePixelsAndStretchesThem) {
    const Picture full = ScreenshotAt(1);
    const Picture half = ScreenshotAt(0.5f);
    const Picture quarterPixels = Stretched(Render(Screen / 2), Screen);
    ASSERT_EQ(half.size, Screen);

    EXPECT_LT(Difference(half, quarterPixels), 1.0f);
    // A renderer that ignored the scale would give half equal to full, a difference of 0, and fail
    // here.
    EXPECT_GT(Difference(half, full), 4 * Difference(half, quarterPixels) + 1);
    EXPECT_LT(Difference(ScreenshotAt(1), full), 0.01f) << "the full scale comes back";
}

TEST(Resolution, ScalesMultiplyAndStayInBounds) {
    Resolution resolution{.eyeTextureScale = 1.5f, .viewportScale = 0.5f, .renderScale = 0.5f};
    EXPECT_EQ(resolution.EyeTextureSize({1000, 800}), PixelSize(1500, 1200));
    EXPECT_EQ(resolution.DrawnSize(resolution.ViewportSize({1000, 800})), PixelSize(250, 200));
    // Out of range on both sides: 7 counts as 1, and 0 still leaves at least one pixel to draw.
    resolution.viewportScale = 7;
    resolution.renderScale = 0;
    EXPECT_EQ(resolution.ViewportSize({1000, 800}), PixelSize(1000, 800));
    EXPECT_GE(resolution.DrawnSize({1000, 800}).x, 1);
}

}  // namespace
}  // namespace Engine
