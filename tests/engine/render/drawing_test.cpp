/*
 * Covers drawing features beyond plain meshes: lines, gradients, materials, shader variants,
 * render textures, the software cursor and gizmos. Tests based on the fixture look from z = -3 at
 * things around the origin and read pixels back, by world position through PixelAt or by picture
 * coordinates through At. Colours are compared with wide margins, so blending and lighting may
 * shift them a little. Gradients are evaluated directly, without a picture.
 */
#include <cstring>
#include <fstream>

#include "engine/assets/text_resource.h"
#include "engine/input/input.h"
#include "engine/render/gizmos.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_test.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"

namespace Engine {
namespace {

class Drawing : public Testing::RenderTest {
protected:
    Drawing() { camera.GetObject().SetLocalPosition({0, 0, -3}); }

    static bool RedOver(Color32 p) { return p.r > p.b + 100; }
    static bool BlueOver(Color32 p) { return p.b > p.r + 100; }
};

TEST_F(Drawing, ALineTakesItsGradientAlongItsLength) {
    auto& line = Spawn<LineRenderer>();
    line.points = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line.SetWidth(0.2f);
    line.gradient = Gradient{Colors::Red, Colors::Blue};
    const Picture picture = Screenshot();
    EXPECT_TRUE(RedOver(PixelAt(picture, {-0.9f, 0, 0})));
    EXPECT_TRUE(BlueOver(PixelAt(picture, {0.9f, 0, 0})));
    // A width of 0.2 reaches 0.1 to either side, so 0.3 above the line must stay dark.
    EXPECT_FALSE(Lit(PixelAt(picture, {0, 0.3f, 0}))) << "it is only as wide as it was told";

    // From here on the points count from the line's object, so raising that by 0.5 raises the
    // whole line and leaves its old place empty.
    line.useWorldSpace = false;
    line.GetObject().SetLocalPosition({0, 0.5f, 0});
    const Picture moved = Screenshot();
    EXPECT_FALSE(Lit(PixelAt(moved, {-0.9f, 0, 0})));
    EXPECT_TRUE(RedOver(PixelAt(moved, {-0.9f, 0.5f, 0}))) << "its points follow its object";
}

TEST(Gradients, BlendBetweenKeysInAnyOrderAndHoldBeyondThem) {
    // The keys are out of order on purpose; evaluation has to sort them by time.
    const GradientColorKey colors[]{{Colors::Blue, 1}, {Colors::Red, 0}, {Colors::Green, 0.5f}};
    const GradientAlphaKey alphas[]{{0.5f, 0}, {0.5f, 1}};
    const Gradient gradient{colors, alphas};
    EXPECT_EQ(gradient.Evaluate(-1), Colors::Red.WithAlpha(0.5f));
    EXPECT_EQ(gradient.Evaluate(0.5f), Colors::Green.WithAlpha(0.5f));
    EXPECT_EQ(gradient.Evaluate(2), Colors::Blue.WithAlpha(0.5f));
    // Halfway between green at 0.5 and blue at 1, so each gives half.
    const Color between = gradient.Evaluate(0.75f);
    EXPECT_FLOAT_EQ(between.g, 0.5f);
    EXPECT_FLOAT_EQ(between.b, 0.5f);
    // Alpha keys alone do not make a gradient: an empty list of colours is refused.
    EXPECT_THROW((Gradient{{}, alphas}), std::invalid_argument);
}

TEST_F(Drawing, ACopiedMaterialChangesAloneAndItsMapCanBeShifted) {
    const auto shared = Material::Unlit(Colors::Red);
    Object& left = AddSquare({-0.7f, 0, 0}, 0.6f, Colors::White);
    Object& right = AddSquare({0.7f, 0, 0}, 0.6f, Colors::White);
    left.GetComponent<MeshRenderer>()->SetMaterial(shared);
    right.GetComponent<MeshRenderer>()->SetMaterial(shared);
    // Both squares hold the same material, so changing it would recolour both. The copy takes the
    // change and is given to the right square alone.
    auto copy = shared->Copy();
    copy->color = Colors::Blue;
    right.GetComponent<MeshRenderer>()->SetMaterial(copy);
    const Picture picture = Screenshot();
    EXPECT_TRUE(RedOver(PixelAt(picture, {-0.7f, 0, 0})));
    EXPECT_TRUE(BlueOver(PixelAt(picture, {0.7f, 0, 0})));

    // Green on the left of the picture and blue on its right; half a turn of offset swaps them.
    auto map = std::make_shared<Texture>(Picture{{2, 1}, {{0, 255, 0, 255}, {0, 0, 255, 255}}});
    // The shifted map is read past its edge, so it has to wrap round for the two colours to change
    // places.
    map->repeats = true;
    map->mipmaps = false;
    const auto mapped = Material::Unlit(Colors::White, map);
    left.GetComponent<MeshRenderer>()->SetMaterial(mapped);
    // Takes a new picture on each call and looks 0.2 to either side of the square's centre, once
    // in each half of the map.
    const auto greenAtLeft = [&] {
        const Picture shot = Screenshot();
        const Color32 a = PixelAt(shot, {-0.9f, 0, 0}), b = PixelAt(shot, {-0.5f, 0, 0});
        return a.g > a.b + 100 && b.b > b.g + 100;
    };
    EXPECT_TRUE(greenAtLeft());
    // Changed in place, without setting the material again, so the renderer must pick up the new
    // offset by itself. Half of a two-texel map is one texel.
    mapped->baseMapOffset = {0.5f, 0};
    EXPECT_FALSE(greenAtLeft());
}

TEST_F(Drawing, AVariantThatTheBuildLeftOutFallsBackAndIsReportedOnce) {
    std::filesystem::create_directories(content.Path() / "resources");
    // Lists the variants that the build kept. Grain is missing from it, so the lit shader without
    // keywords has to stand in.
    std::ofstream{content.Path() / "resources" / "shader_variants.txt"} << "Orvanta/Lit\n"
                                                                        << "Orvanta/Unlit\n";
    auto grain = Material::Lit(Colors::White);
    grain->surface = Surface::Grain;
    AddSquare({0, 0, 0}, 1, Colors::White).GetComponent<MeshRenderer>()->SetMaterial(grain);
    const Picture first = Screenshot();
    // A second picture asks for the missing variant again, and the log must still hold a single
    // message.
    Screenshot();
    EXPECT_THAT(log.problems, testing::ElementsAre("Shader variant not found: Orvanta/Lit GRAIN"));
    EXPECT_TRUE(Lit(PixelAt(first, {0, 0, 0}))) << "drawn without its grain";

    KeptVariants kept{"Orvanta/Lit BASE_MAP\nOrvanta/Unlit"};
    // A listed variant comes back unchanged, while an unlisted one loses its keywords and becomes
    // the plain shader.
    EXPECT_EQ(kept.Resolve({Shader::Lit, Keyword::BaseMap}).keywords, Keyword::BaseMap);
    EXPECT_EQ(kept.Resolve({Shader::Unlit, Keyword::AlphaClip}).keywords, 0u);
    EXPECT_EQ(ShaderVariant({Shader::Lit, Keyword::BaseMap | Keyword::Ripples}).Name(),
              "Orvanta/Lit BASE_MAP RIPPLES");
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatACanvasShows) {
    Object& other = CreateObject("Other camera");
    // Fifty metres up there is nothing of this scene in view, so the background colour should fill
    // the texture.
    other.SetLocalPosition({0, 50, 0});
    auto& inner = other.AddComponent<Camera>();
    inner.clearMode = ClearMode::SolidColor;
    inner.backgroundColor = Color::FromBytes(250, 220, 0);
    inner.priority = -1;
    auto target = std::make_shared<RenderTexture>(PixelSize{32, 32});
    Use<Renderer>().Render(inner, *target);
    EXPECT_EQ(target->PixelAt(16, 16), (Color32{250, 220, 0, 255}));

    Object& screen = CreateObject("Screen canvas");
    screen.AddComponent<Canvas>(Canvas::Space::Screen);
    Object& picture = screen.AddChild("Picture");
    // Stretched over the whole canvas, the image covers the middle pixel that is read below.
    RectOf(picture).Stretch();
    picture.AddComponent<RawImage>().SetTexture(target);
    EXPECT_EQ(Screenshot().At(48, 32), (Color32{250, 220, 0, 255}));
}

TEST_F(Drawing, TheSoftwareCursorIsDrawnWithItsHotSpotAtTheMouse) {
    auto arrow = std::make_shared<Texture>(PixelSize{4, 4});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Color32 red{255, 0, 0, 255};
            // Texels are four bytes each in rows of four: x = 1, y = 2 starts at byte (2 * 4 + 1)
            // * 4 = 36.
            std::memcpy(&arrow->EditPixels()[(y * 4 + x) * 4], &red, sizeof red);
        }
    }
    Use<Screen>().cursor = arrow;
    Use<Screen>().cursorHotSpot = {1, 1};
    Use<Input>().ReportMouse({50, 30});
    Step();
    const Picture picture = Screenshot();
    // The hot spot is its second pixel from the top left, so it covers 49..52 and 28..31.
    EXPECT_TRUE(RedOver(picture.At(49, 31)));
    // The corner opposite the one above; together they fix the cursor's place and its size.
    EXPECT_TRUE(RedOver(picture.At(52, 28)));
    // One pixel beyond each side: left, right, above and below. Picture rows count upwards, so 32
    // is above the arrow.
    for (const auto& [x, y] : {std::pair{48, 30}, {53, 30}, {50, 32}, {50, 27}})
        EXPECT_FALSE(Lit(picture.At(x, y))) << x << ", " << y;
    // Without a texture the cursor must vanish from the very next picture.
    Use<Screen>().cursor = nullptr;
    EXPECT_FALSE(Lit(Screenshot().At(50, 30)));
}

class Marker final : public Component, public GizmoSource {
public:
    // The renderer calls this when gizmos are drawn; the colour is set first because the cube
    // takes the current one.
    void OnDrawGizmos(Gizmos& gizmos) override {
        gizmos.color = Colors::Green;
        gizmos.DrawCube({0, 0, 0}, Vec3{0.5f});
    }
};

TEST_F(Drawing, EditingAidsShowOnlyWhenAskedFor) {
    Spawn<Marker>();
    const auto green = [](Color32 p) { return p.g > 150 && p.r < 80; };
    EXPECT_FALSE(green(PixelAt(Screenshot(), {0, 0, 0})));
    // Gizmos are off by default, so the same marker shows up after this switch and not before.
    Use<Renderer>().gizmos = true;
    EXPECT_TRUE(green(PixelAt(Screenshot(), {0, 0, 0})));
}

}  // namespace
}  // namespace Engine
