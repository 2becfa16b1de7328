#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "headset_test.h"

namespace Testing {
namespace {

using namespace Engine;

class HeadsetEyes : public HeadsetTest {
protected:
    /// A small flat marker ahead of the head, up and to the right.
    static constexpr Vec3 Marker{0.1f, 1.7f, 0.5f};
    static constexpr float HeadHeight = 1.6f;

    HeadsetEyes() {
        Object& marker = CreateObject("Marker");
        marker.SetLocalPose({Marker});
        marker.SetLocalScale({0.04f, 0.04f, 0.001f});
        AddMesh(marker, Primitives::Box(), Material::Unlit(Colors::White));
    }

    /// The centre of the lit pixels, in 0..1 of the picture from its bottom left.
    static Vec2 CentreOfLight(const TestXr::Picture& picture) {
        Vec2 sum{0};
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::uint8_t* pixel = picture.At(x, y);
                if (pixel[0] + pixel[1] + pixel[2] < 3 * 128) continue;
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
    // One pixel of the recommended 128 is 0.008 of the picture.
    constexpr float Pixel = 1.0f / 128;
    const Vec2 left = CentreOfLight(shown.eyes[TestXr::Left]);
    const Vec2 right = CentreOfLight(shown.eyes[TestXr::Right]);
    EXPECT_NEAR(left.x, Expected(-half).x, Pixel);
    EXPECT_NEAR(right.x, Expected(half).x, Pixel);
    EXPECT_NEAR(left.y, Expected(-half).y, Pixel);
    EXPECT_NEAR(right.y, Expected(half).y, Pixel);
    // The near marker stands further right for the left eye: that is the parallax.
    EXPECT_NEAR(left.x - right.x, Expected(-half).x - Expected(half).x, Pixel);
}

}  // namespace
}  // namespace Testing
