#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "engine/render/render_test.h"
#include "modeller/kit/extrusion.h"
#include "modeller/model/palette.h"
#include "modeller/process/glb.h"

namespace Modeller {
namespace {

/// What the modeller writes, as the program loads and draws it.
class InTheEngine : public Testing::RenderTest {
protected:
    InTheEngine() { camera.GetObject().SetLocalPosition({0, 1, 0}); }

    Engine::Lighting& lighting = Spawn<Engine::Lighting>();
};

TEST_F(InTheEngine, AModelStandsWhereItWasBuiltWithItsNodes) {
    // Red to the right and in front of the camera, blue to the left: a flipped axis would put
    // them behind it or swap them.
    Model model = Box({1, 2, 1}, RedPaint).At(1, 0, 4).Moving("right") +
                  Box({1, 2, 1}, BluePaint).At(-1, 0, 4);
    model.Anchor("label", {-1, 2.5f, 4});
    WriteGlb(model, content.Path() / "pair.glb");

    Engine::Object& root = Engine::CreateObject("Model");
    const auto loaded = Engine::LoadAsset<Engine::Model>("pair.glb");
    ASSERT_TRUE(loaded);
    loaded->Place(root);
    EXPECT_TRUE(root.FindChild("right"));
    EXPECT_TRUE(root.FindChild("label"));
    const Engine::Bounds bounds = loaded->LocalBounds();
    EXPECT_NEAR(bounds.min.z, 3.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 1.5f, 1e-4f);

    const Engine::Picture picture = Render({160, 96});
    const auto red = [](Engine::Color32 p) { return p.r > 2 * p.g + 20 && p.r > 2 * p.b + 20; };
    const auto blue = [](Engine::Color32 p) { return p.b > p.r + 40 && p.b > p.g + 20; };
    EXPECT_GT(CentreOf(picture, red).x, 0.55f);
    const float blueX = CentreOf(picture, blue).x;
    EXPECT_GT(blueX, 0.0f);
    EXPECT_LT(blueX, 0.45f);
    EXPECT_TRUE(log.problems.empty());
}

}  // namespace
}  // namespace Modeller
