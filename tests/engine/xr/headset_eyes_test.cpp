#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "headset_test.h"

namespace Testing {
namespace {

using namespace Engine;

class HeadsetEyes : public HeadsetTest {
protected:
    /// A small flat grey marker ahead of the head, up and to the right.
    static constexpr Vec3 Marker{0.1f, 1.7f, 0.5f};
    static constexpr int Grey = 0x80;
    static constexpr float HeadHeight = 1.6f;

    HeadsetEyes() {
        Object& marker = CreateObject("Marker");
        marker.SetLocalPose({Marker});
        marker.SetLocalScale({0.04f, 0.04f, 0.001f});
        AddMesh(marker, Primitives::Box(), Material::Unlit(Color::FromBytes(Grey, Grey, Grey)));
    }

    /// The centre of the lit pixels, in 0..1 of the picture from its bottom left.
    static Vec2 CentreOfLight(const TestXr::Picture& picture) {
        Vec2 sum{0};
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* pixel = picture.At(x, y);
                if (pixel[0] + pixel[1] + pixel[2] < 3 * Grey / 2) continue;
                sum += Vec2{x + 0.5f, y + 0.5f};
                ++count;
            }
        }
        EXPECT_GT(count, 0) << "the marker is not in the picture";
        return count == 0 ? Vec2{-1} : sum / float(count) / Vec2{picture.width, picture.height};
    }

    /// Where the marker's centre falls in the picture of the eye at `eyeX`, whose view spans
    /// 90° each way.
    static Vec2 Expected(float eyeX) {
        const float depth = Marker.z;
        return {((Marker.x - eyeX) / depth + 1) / 2, ((Marker.y - HeadHeight) / depth + 1) / 2};
    }
};

TEST_F(HeadsetEyes, EachEyeSeesTheSceneUprightFromItsOwnPlace) {
    Connect();
    StepUntilFocused();
    Step(2);

    const TestXr::Submitted& shown = TestXr::Shown();
    ASSERT_GT(shown.frames, 0);
    const float half = TestXr::Headset().eyeDistance / 2;
    const Vec2 left = CentreOfLight(shown.eyes[TestXr::Left]);
    const Vec2 right = CentreOfLight(shown.eyes[TestXr::Right]);
    // Within a pixel, at whatever resolution the frame was drawn.
    const float onePixel = 1.0f / float(shown.eyes[TestXr::Left].width);
    EXPECT_NEAR(left.x, Expected(-half).x, onePixel);
    EXPECT_NEAR(right.x, Expected(half).x, onePixel);
    EXPECT_NEAR(left.y, Expected(-half).y, onePixel);
    EXPECT_NEAR(right.y, Expected(half).y, onePixel);
    // The near marker stands further right for the left eye: that is the parallax.
    EXPECT_NEAR(left.x - right.x, Expected(-half).x - Expected(half).x, onePixel);
}

TEST_F(HeadsetEyes, SubmitsColourSrgbEncoded) {
    Connect();
    StepUntilFocused();
    Step();

    const TestXr::Picture& left = TestXr::Shown().eyes[TestXr::Left];
    const Vec2 centre =
        Expected(-TestXr::Headset().eyeDistance / 2) * Vec2(left.width, left.height);
    const std::uint8_t* pixel = left.At(int(centre.x), int(centre.y));
    // Linear light would read 55 here, and colour encoded twice 188.
    constexpr int Tolerance = 3;
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(pixel[channel], Grey, Tolerance);
}

}  // namespace
}  // namespace Testing
