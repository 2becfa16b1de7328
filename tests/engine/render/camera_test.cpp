/*
 * Renders small scenes to pictures and compares pixels with what the camera's own mathematics or
 * settings predict. Squares and boxes are placed at known spots, Screenshot draws them, and
 * CentreOf or single pixels tell where a colour ended up. Tests that repeat a scene destroy its
 * objects and step before building the next one.
 */
#include "engine/render/camera.h"

#include <set>

#include "engine/render/render_test.h"

namespace Engine {
namespace {

using Cameras = Testing::RenderTest;

bool Reddish(Color32 pixel) { return pixel.r > 200 && pixel.g < 50 && pixel.b < 50; }

TEST_F(Cameras, PointsAndRaysMeetWhereThingsAreDrawn) {
    camera.GetObject().SetLocalPose({{0.5f, 0.2f, -1}, Euler(10, 20, 0)});
    // Placed in the camera's own space: 0.9 m right, 0.4 m down and 5 m ahead, which is why the
    // viewport's z must come out as 5.
    const Vec3 centre = camera.GetObject().TransformPoint({0.9f, -0.4f, 5});
    // Turned with the camera, the square faces it squarely, so the centre of its pixels matches
    // its real centre.
    AddSquare(centre, 0.3f, Colors::Red).SetLocalRotation(camera.GetObject().Rotation());

    const Picture picture = Screenshot({96, 64});
    const Vec2 drawn = CentreOf(picture, Reddish);
    const Vec3 viewport = camera.WorldToViewportPoint(centre);
    EXPECT_NEAR(viewport.x, drawn.x, 0.01f);
    EXPECT_NEAR(viewport.y, drawn.y, 0.01f);
    EXPECT_NEAR(viewport.z, 5, 1e-4f);
    EXPECT_GT(viewport.x, 0.5f) << "right of the middle, as placed";
    EXPECT_LT(viewport.y, 0.5f) << "below it";
    EXPECT_NEAR(glm::distance(camera.ViewportToWorldPoint(viewport), centre), 0, 1e-4f);

    // The drawn centre is a fraction of the picture, and multiplying by its size gives the pixels
    // this call takes.
    const Ray ray = camera.ScreenPointToRay(drawn * Vec2{96, 64});
    EXPECT_NEAR(glm::distance(ray.origin, camera.GetObject().Position()), camera.nearClip, 1e-3f);
    // The point on the ray closest to the square's centre; the dot product is a distance because
    // the direction has unit length.
    const Vec3 nearest = ray.origin + ray.direction * glm::dot(centre - ray.origin, ray.direction);
    EXPECT_LT(glm::distance(nearest, centre), 0.03f);
}

TEST_F(Cameras, TheMaskLeavesOutLayersAndTheClearModeFillsTheRest) {
    AddSquare({-0.5f, 0, 3}, 0.5f, Colors::Red);
    AddSquare({0.5f, 0, 3}, 0.5f, Colors::Green).SetLayer(Layer::Named("Hidden"));
    camera.backgroundColor = Color::FromBytes(10, 20, 200);

    const auto greenShown = [](const Picture& picture) {
        // Relies on CentreOf giving no positive x when no pixel matches.
        return CentreOf(picture, [](Color32 p) { return p.g > 200 && p.r < 50; }).x > 0;
    };
    EXPECT_TRUE(greenShown(Screenshot()));
    camera.cullingMask = ~LayerMask::Of({"Hidden"});
    const Picture masked = Screenshot();
    EXPECT_FALSE(greenShown(masked));
    EXPECT_GT(CentreOf(masked, Reddish).x, 0) << "the rest stays";
    // A pixel near the corner, clear of both squares, shows the plain background.
    EXPECT_EQ(masked.At(2, 2), (Color32{10, 20, 200, 255}));

    camera.clearMode = ClearMode::Skybox;
    const Picture sky = Screenshot();
    EXPECT_NE(sky.At(2, 62), (Color32{10, 20, 200, 255}));
    EXPECT_GT(sky.At(48, 62).b, sky.At(48, 62).r) << "a blue sky above";
}

TEST_F(Cameras, NearerThingsHideFartherOnesFromFiveCentimetresToAKilometre) {
    // Each pair is a thousandth of its distance apart, which an ordinary depth buffer cannot tell.
    for (const float distance : {0.06f, 1.0f, 50.0f, 1000.0f}) {
        // Sizes grow with distance, so the squares cover the same part of the picture each time.
        // The farther one is twice as wide and would show if it won the depth test.
        Object& far = AddSquare({0, 0, distance * 1.001f}, distance * 0.8f, Colors::Blue);
        Object& near = AddSquare({0, 0, distance}, distance * 0.4f, Colors::Red);
        const Picture picture = Screenshot();
        int red = 0;
        // The 8 by 8 pixels in the middle must all be red, hence 64; a single one lost to the
        // square behind fails.
        for (int y = 28; y < 36; ++y) {
            for (int x = 44; x < 52; ++x) red += Reddish(picture.At(x, y)) ? 1 : 0;
        }
        EXPECT_EQ(red, 64) << "at " << distance << " m";
        Destroy(far);
        Destroy(near);
        // The step lets the destroyed squares go before the next pair is drawn.
        Step();
    }
}

TEST_F(Cameras, TranslucentThingsBlendFromFarToNearWhateverTheirOrder) {
    for (const bool nearFirst : {true, false}) {
        Object* made[2];
        for (int i = 0; i < 2; ++i) {
            // Swaps the order of creation: with nearFirst the blue square is made at i = 0,
            // otherwise at i = 1.
            const bool near = (i == 0) == nearFirst;
            made[i] = &AddSquare({0, 0, near ? 3.0f : 4.0f}, 1,
                                 (near ? Colors::Blue : Colors::Red).WithAlpha(0.6f));
        }
        const Color32 middle = Screenshot().At(48, 32);
        // Blended from far to near, blue keeps a share of 0.6 and red 0.4 * 0.6 = 0.24; the wrong
        // order would swap them.
        EXPECT_GT(middle.b, middle.r + 40) << "the near one over the far one";
        EXPECT_GT(middle.r, 60) << "which shows through";
        for (Object* object : made) Destroy(*object);
        Step();
    }
}

TEST_F(Cameras, EdgesAreSmoothedByFourSamples) {
    // The tilt makes the edges cut pixels at varying places, so that coverage differs along them.
    AddSquare({0, 0, 3}, 1.2f, Colors::White).SetLocalRotation(Euler(0, 0, 12));
    const Picture picture = Screenshot();
    std::set<int> levels;
    for (const Color32 pixel : picture.pixels) {
        // Steps of 40 lump nearly equal values together. Four samples allow a quarter, a half and
        // three quarters of coverage, which makes three shades.
        if (pixel.r > 10 && pixel.r < 245) levels.insert(pixel.r / 40);
    }
    EXPECT_GE(levels.size(), 3u) << "edge pixels take several shades between black and white";
}

TEST_F(Cameras, CopiesOfAMeshShareADrawCallAndWhatIsOutOfViewCostsNothing) {
    const auto material = Material::Lit(Colors::White);
    for (int i = 0; i < 50; ++i) {
        const int column = i % 10, row = i / 10;
        Object& box = CreateObject("Box");
        box.SetLocalPosition({float(column) - 4.5f, float(row), 20});
        AddMesh(box, Primitives::Box(), material);
        Object& behind = CreateObject("Behind");
        // These copies are behind the camera and must add neither a draw call nor triangles.
        behind.SetLocalPosition({float(column), 0, -20});
        AddMesh(behind, Primitives::Box(), material);
    }
    AddMesh(CreateObject("Other"), Primitives::Box(), Material::Lit(Colors::Red))
        .GetObject()
        .SetLocalPosition({0, 0, 20});

    const View view = camera.ViewFor({96, 64});
    const RenderStats stats = Use<Renderer>().Measure(view);
    // One call for the 50 white boxes in view and one for the red box, whose material differs.
    EXPECT_EQ(stats.drawCalls, 2);
    // 50 white boxes and a red one, at 12 triangles each.
    EXPECT_EQ(stats.triangles, 51 * 12);

    const Picture picture = Screenshot({192, 128});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 10; ++column) {
            // The boxes are centred at z = 20, so 19.5 is the middle of the face turned to the
            // camera.
            EXPECT_TRUE(Lit(PixelAt(picture, {float(column) - 4.5f, float(row), 19.5f})))
                << "every copy is drawn in its own place: " << column << ", " << row;
        }
    }
}

}  // namespace
}  // namespace Engine
