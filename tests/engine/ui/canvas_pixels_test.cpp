/*
 * Draws canvases with the real renderer and reads pixels back from screenshots, to check what
 * numbers on the objects cannot show: fill, fading, clipping, drawing order, sliced sprites, sharp
 * text and batching. The fixture's root is a screen canvas whose units are pixels, counted from
 * the bottom left like those of the picture, so a child's offsets tell which pixels it should
 * cover. Tests usually take a screenshot, change the scene and take another. The last two place
 * canvases in the world, in front of the camera.
 */
#include "engine/render/picture.h"
#include "engine/render/render_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

/// A screen canvas of 96 by 64 pixels, a unit a pixel, from the bottom left.
class CanvasPixels : public Testing::RenderTest {
protected:
    // The size is set before FitScreen, so that the root is fitted to 96 by 64 and not to the size
    // the screen had before.
    CanvasPixels() {
        Use<Screen>().size = {96, 64};
        RectOf(root).SetPivot(Anchor::BottomLeft);
        canvas.FitScreen();
    }

    /// An image whose rectangle runs from `low` to `high`, in pixels.
    static Image& AddImage(Object& parent, Vec2 low, Vec2 high, Color color) {
        Object& child = parent.AddChild("Image");
        // With both anchors in one corner the offsets are plain distances from the parent's bottom
        // left, and the image does not stretch with its parent.
        RectOf(child).SetAnchorMin(Anchor::BottomLeft);
        RectOf(child).SetAnchorMax(Anchor::BottomLeft);
        RectOf(child).SetOffsets(low, high);
        auto& image = child.AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    Object& root = CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>(Canvas::Space::Screen);
};

TEST_F(CanvasPixels, FillGroupsClippingAndSiblingOrderShowInThePicture) {
    Image& filled = AddImage(root, {4, 4}, {44, 20}, Colors::Red);
    // Half of the 40 pixels from 4 to 44 leaves 4 to 24 filled, so x = 10 is lit and x = 35 is
    // not.
    filled.SetFillAmount(0.5f);
    Object& faded = root.AddChild("Faded");
    RectOf(faded).Stretch();
    auto& group = faded.AddComponent<CanvasGroup>();
    // 0.5 * 255 is about 128 over the black background; the check allows 3 either way for
    // rounding.
    group.alpha = 0.5f;
    AddImage(faded, {50, 4}, {90, 20}, Colors::White);
    Object& clipped = AddImage(root, {4, 30}, {44, 60}, Colors::Black).GetObject();
    clipped.AddComponent<RectClip>();
    // On the screen this reaches from (-6, 20) to (54, 50), beyond the clip's 4 to 44 by 30 to 60.
    // The pixels (46, 45) and (20, 27) would be green if nothing were cut.
    AddImage(clipped, {-10, -10}, {50, 20}, Colors::Green);  // From the clip's bottom left.
    // Blue and the yellow after it overlap from x = 65 to 80, so the pixel at x = 70 tells which
    // is drawn last.
    Image& under = AddImage(root, {50, 30}, {80, 60}, Colors::Blue);
    AddImage(root, {65, 30}, {90, 60}, Colors::Yellow);

    Picture picture = Screenshot();
    EXPECT_EQ(picture.At(10, 12), (Color32{255, 0, 0, 255})) << "the filled part";
    EXPECT_FALSE(Lit(picture.At(35, 12))) << "and the rest";
    EXPECT_NEAR(picture.At(70, 12).r, 128, 3) << "half of white over black";
    EXPECT_EQ(picture.At(20, 45).g, 255) << "inside the clip";
    EXPECT_FALSE(Lit(picture.At(46, 45))) << "cut at its right edge";
    EXPECT_FALSE(Lit(picture.At(20, 27))) << "and below it";
    EXPECT_EQ(picture.At(70, 45), (Color32{255, 235, 4, 255})) << "the later sibling on top";

    // The root has five children; an index past the end puts the object last.
    under.GetObject().SetSiblingIndex(99);
    group.alpha = 0;
    picture = Screenshot();
    EXPECT_EQ(picture.At(70, 45), (Color32{0, 0, 255, 255})) << "moved to the end, on top";
    EXPECT_FALSE(Lit(picture.At(70, 12))) << "a clear group hides all it holds";
}

TEST_F(CanvasPixels, ASlicedDiscHasRoundCornersAndTheScaleFactorEnlargesAll) {
    Image& panel = AddImage(root, {8, 8}, {40, 32}, Colors::White);
    panel.SetSprite(Sprite::Disc());
    // The corner arcs have a radius of 8 about points such as (16, 16), and the pixel (8, 8) is
    // more than 10 away from that one.
    panel.SetCornerSize(8);
    Picture picture = Screenshot();
    EXPECT_FALSE(Lit(picture.At(8, 8))) << "the corner is cut away";
    EXPECT_EQ(picture.At(11, 20).r, 255) << "the side is straight";
    EXPECT_EQ(picture.At(24, 9).r, 255);

    // The panel now covers 16 to 80 by 16 to 64, so (70, 50) falls inside it and (90, 50) still
    // does not.
    canvas.SetScaleFactor(2);
    picture = Screenshot();
    EXPECT_EQ(picture.At(70, 50).r, 255) << "twice as large";
    EXPECT_FALSE(Lit(picture.At(90, 50)));
}

TEST_F(CanvasPixels, ASharedPictureLastsWhileAnySpriteOfItLivesAndComesBackAfter) {
    // Writes a picture of one colour, 8 by 8, hence the 64 pixels. The size and the count must
    // agree.
    const auto write = [&](const char* name, Color32 color) {
        const std::filesystem::path file = content.Path() / name;
        WritePng(Picture{{8, 8}, std::vector<Color32>(64, color)}, file);
        return file;
    };
    const std::filesystem::path red = write("red.png", {255, 0, 0, 255});
    const std::filesystem::path green = write("green.png", {0, 255, 0, 255});
    const auto show = [&](Vec2 low, const std::filesystem::path& file) -> Object& {
        Image& image = AddImage(root, low, low + Vec2{16}, Colors::White);
        image.SetSprite(Sprite::Decode(file));
        return image.GetObject();
    };
    // Samples the middle of the 16 by 16 image, away from its edges, and leaves alpha out of the
    // comparison.
    const auto shows = [](const Picture& picture, Vec2 low, Color32 color) {
        const Color32 pixel = picture.At(int(low.x) + 8, int(low.y) + 8);
        return pixel.r == color.r && pixel.g == color.g && pixel.b == color.b;
    };

    // Two sprites of one file share its place; the first goes.
    Object& first = show({4, 4}, red);
    Object& second = show({30, 4}, red);
    // The picture is not looked at. It is taken so that both sprites have been drawn before one of
    // them goes.
    Screenshot();
    Destroy(first);
    Step(2);
    Picture picture = Screenshot();
    EXPECT_TRUE(shows(picture, {30, 4}, {255, 0, 0})) << "the other sprite still shows it";
    EXPECT_FALSE(Lit(picture.At(12, 12)));

    // With every sprite gone the page goes; what comes later is placed again.
    Destroy(second);
    Step(2);
    // Green is asked for before red this time, so a place remembered from the first round could
    // show up as a wrong colour.
    show({4, 30}, green);
    show({30, 30}, red);
    picture = Screenshot();
    EXPECT_TRUE(shows(picture, {4, 30}, {0, 255, 0}));
    EXPECT_TRUE(shows(picture, {30, 30}, {255, 0, 0}));
}

TEST_F(CanvasPixels, TextStaysSharpWhenSeenFromUpClose) {
    Object& line = root.AddChild("Label");
    RectOf(line).Stretch();
    auto& label = line.AddComponent<Label>();
    label.SetFontSize(160);
    label.SetText("I");
    const Picture picture = Screenshot();
    int blurred = 0, inked = 0;
    // One row through the middle is enough, as the stem is upright. Bright pixels count as ink and
    // those between dark and bright as blur; a pixel can be both.
    for (int x = 0; x < 96; ++x) {
        const int value = picture.At(x, 32).r;
        inked += value > 128 ? 1 : 0;
        blurred += value > 25 && value < 230 ? 1 : 0;
    }
    // Also keeps the next check honest: an empty picture would have no blur at all.
    EXPECT_GT(inked, 8) << "the stem of a capital a hundred pixels tall";
    EXPECT_LE(blurred, 4) << "with edges a pixel or two wide";
}

TEST_F(CanvasPixels, InTheWorldTheSortingOrderBeatsDistanceAndACanvasMayShowThroughWalls) {
    // Puts the canvas and its image on one object, scaled to a hundredth, and returns the canvas
    // so that the test can change its order and depth test.
    const auto addPanel = [&](float distance, Color color) -> Canvas& {
        Object& panel = CreateObject("Panel");
        panel.SetLocalPosition({0, 0, distance});
        panel.SetLocalScale(0.01f);
        auto& world = panel.AddComponent<Canvas>();
        panel.AddComponent<Image>().SetColor(color);
        return world;
    };
    Canvas& near = addPanel(3, Colors::Red);
    Canvas& far = addPanel(4, Colors::Blue);
    EXPECT_EQ(Screenshot().At(48, 32), (Color32{255, 0, 0, 255})) << "the near one, first";
    far.sortingOrder = 1;
    EXPECT_EQ(Screenshot().At(48, 32), (Color32{0, 0, 255, 255})) << "the later order on top";

    // Stands at 2, nearer than both panels, so it hides them as long as they are tested for depth.
    Object& wall = CreateObject("Wall");
    wall.SetLocalPosition({0, 0, 2});
    AddMesh(wall, Primitives::Quad(), Material::Unlit(Colors::Green));
    EXPECT_EQ(Screenshot().At(48, 32), (Color32{0, 255, 0, 255}));
    near.depthTest = false;
    // Both panels now ignore the wall, and blue wins by its sorting order although red is nearer.
    far.depthTest = false;
    EXPECT_EQ(Screenshot().At(48, 32), (Color32{0, 0, 255, 255})) << "through the wall";
}

TEST_F(CanvasPixels, ACanvasOfManyImagesAndTextIsOneDrawCall) {
    Object& world = CreateObject("World canvas");
    world.AddComponent<Canvas>();
    world.SetLocalPosition({0, 0, 5});
    world.SetLocalScale(0.01f);
    for (int i = 0; i < 30; ++i) {
        Image& image = AddImage(world, {i * 4, 0}, {i * 4 + 3, 20}, Colors::Green);
        // Plain images and discs alternate, so a batch that broke at each change of sprite would
        // need about 30 calls instead of one.
        if (i % 2 == 0) image.SetSprite(Sprite::Disc());
    }
    world.AddChild("Label").AddComponent<Label>().SetText("Přehrada");
    EXPECT_EQ(Use<Renderer>().Measure(camera.ViewFor({96, 64})).drawCalls, 1);
}

}  // namespace
}  // namespace Engine
