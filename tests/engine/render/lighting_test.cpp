/*
 * Renders small scenes under a Lighting component and compares the brightness of pixels found by
 * projecting world points. The fixture sets a nearly overhead sun, and each test places boxes,
 * takes a screenshot and reads it through the main camera, so the camera must not move in between.
 */
#include "engine/render/lighting.h"

#include "engine/render/render_test.h"

namespace Engine {
namespace {

class Light : public Testing::RenderTest {
protected:
    Light() {
        camera.clearMode = ClearMode::SolidColor;
        // At 89 degrees a shadow falls almost straight down, so the ground right under a box is
        // dark.
        lighting.environment.sunElevation = 89;
    }

    static void AddBox(Vec3 centre, Vec3 size, Color color) {
        Object& box = CreateObject("Box");
        box.SetLocalPosition(centre);
        box.SetLocalScale(size);
        AddMesh(box, Primitives::Box(), Material::Lit(color, 0.8f));
    }

    static float Brightness(Color32 pixel) { return float(pixel.r + pixel.g + pixel.b) / 3; }

    Lighting& lighting = Spawn<Lighting>();
};

TEST_F(Light, TheSunCastsAShadowBelowWhatItLights) {
    camera.GetObject().SetLocalPose({{0, 5, -5}, Euler(45, 0, 0)});
    AddBox({0, -0.05f, 0}, {40, 0.1f, 40}, Color::FromHex(0xA0A0A0));
    AddBox({0, 1.5f, 0}, Vec3{1}, Color::FromHex(0xA0A0A0));

    const Picture sunny = Screenshot({160, 120});
    // The view from {0, 5, -5} to the origin is at z = -1 when it reaches y = 1, the box's
    // underside, so it passes before the front face at z = -0.5.
    const float shade = Brightness(PixelAt(sunny, {0, 0, 0}));
    const float open = Brightness(PixelAt(sunny, {2.5f, 0, 0}));
    EXPECT_LT(shade, open * 0.8f) << "the ground under the box is in its shadow";

    lighting.environment.sunIntensity = 0;
    const Picture overcast = Screenshot({160, 120});
    EXPECT_NEAR(Brightness(PixelAt(overcast, {0, 0, 0})),
                Brightness(PixelAt(overcast, {2.5f, 0, 0})), 4)
        << "without the sun there is no shadow";
    EXPECT_LT(Brightness(PixelAt(overcast, {2.5f, 0, 0})), open - 20) << "and less light";
}

TEST_F(Light, HazeTakesTheColourOfFarThings) {
    AddBox({-0.6f, 0, 10}, Vec3{1}, Colors::Black);
    AddBox({1200, 0, 8000}, Vec3{1000}, Colors::Black);
    const Picture picture = Screenshot();
    // The points lie on the front faces: 10 - 0.5 = 9.5 and 8000 - 500 = 7500.
    const Color32 near = PixelAt(picture, {-0.6f, 0, 9.5f});
    const Color32 far = PixelAt(picture, {1200, 0, 7500});
    EXPECT_LT(Brightness(near), 60);
    EXPECT_GT(Brightness(far), Brightness(near) + 80)
        << "far away, black turns to the haze's colour";
    EXPECT_GE(far.b, far.r) << "which is the horizon's pale blue";
}

}  // namespace
}  // namespace Engine
