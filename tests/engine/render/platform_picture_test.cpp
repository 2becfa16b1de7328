/*
 * Builds an outdoor scene with a generator and a text panel, renders it once at 1280 by 720, and
 * checks that the panel's corner is round. The fixture's constructor sets up the screen, camera
 * and light, then the machine and the panel; BuildPanel also stores the panel object, which
 * OnPicture needs to turn canvas points into pixels. The picture can be saved to a folder named by
 * an environment variable, but the checks run either way.
 */
#include <cstdlib>

#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/render_test.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

/// A small machine on a plinth beside a panel that names three plants, out of doors. With
/// ORVANTA_PICTURES set to a folder, the picture is kept there as platform.png.
class PlatformPicture : public Testing::RenderTest {
protected:
    static constexpr PixelSize Size{1280, 720};
    // In canvas units; at PanelScale this is 2.08 m by 1.56 m.
    static constexpr Vec2 PanelSize{520, 390};
    static constexpr float PanelScale = 0.004f;  ///< Metres a canvas unit.
    // In canvas units too. The test derives its inner sample point from it.
    static constexpr float CornerRadius = 48;
    static constexpr Vec3 PanelCentre{1.55f, 1.4f, 0.4f};

    PlatformPicture() {
        // The test takes its screenshot at whatever size the screen has, so it is set here.
        Use<Screen>().size = Size;
        camera.clearMode = ClearMode::Skybox;
        camera.fieldOfView = 40;
        camera.GetObject().SetLocalPose({{0.1f, 1.7f, -5.4f}, Euler(8, 0, 0)});
        CreateObject("Light").AddComponent<Lighting>().environment =
            Environment::Outdoors({{-6, 0, -6}, {6, 3, 6}});
        BuildMachine();
        BuildPanel();
    }

    static void AddPart(Object& parent, const std::shared_ptr<const Mesh>& mesh, Vec3 position,
                        Quat rotation, Vec3 scale, std::shared_ptr<Material> material) {
        Object& part = parent.AddChild("Part");
        part.SetLocalPose({position, rotation});
        part.SetLocalScale(scale);
        AddMesh(part, mesh, std::move(material));
    }

    /// A generator: a steel drum lying on a concrete plinth, with its shaft and bearings.
    void BuildMachine() {
        auto concrete = Material::Lit(Color::FromHex(0xB9B6AE), 0.9f);
        concrete->surface = Surface::Grain;
        const auto steel = Material::Lit(Color::FromHex(0xC8CCD2), 0.3f, 1);
        const auto paint = Material::Lit(Color::FromHex(0x2F6DB5), 0.45f);
        const auto copper = Material::Lit(Color::FromHex(0xC87533), 0.35f, 1);
        // Turns a cylinder's upright axis to lie along the machine's x, so the y of its scale
        // becomes its extent along the shaft.
        const Quat lying = Euler(0, 0, 90);

        Object& machine = CreateObject("Generator");
        machine.SetLocalPose({{-1.35f, 0, 0.3f}, Yaw(-28)});
        // The ground is an object of its own, not a part of the machine, so it keeps clear of the
        // machine's turn. Its top is at -0.05 + 0.05 = 0, where the plinth starts.
        AddPart(CreateObject("Ground"), Primitives::Box(), {0, -0.05f, 0}, NoRotation,
                {40, 0.1f, 40}, concrete);
        AddPart(machine, Primitives::Box(), {0, 0.2f, 0}, NoRotation, {2.6f, 0.4f, 1.3f}, concrete);
        AddPart(machine, Primitives::Cylinder(), {0, 0.95f, 0}, lying, {1.1f, 0.8f, 1.1f}, paint);
        // Both ends get the same end plate, bearing block and sphere, mirrored about the middle of
        // the drum.
        for (const float side : {-1.0f, 1.0f}) {
            AddPart(machine, Primitives::Cylinder(), {side * 0.82f, 0.95f, 0}, lying,
                    {1.2f, 0.04f, 1.2f}, steel);
            AddPart(machine, Primitives::Box(), {side * 1.1f, 0.62f, 0}, NoRotation,
                    {0.25f, 0.45f, 0.5f}, paint);
            AddPart(machine, Primitives::Sphere(), {side * 1.1f, 0.95f, 0}, NoRotation, Vec3{0.32f},
                    steel);
        }
        // The shaft shares the drum's axis at y = 0.95 but is longer, 1.45 against 0.8, so it
        // comes out at both ends.
        AddPart(machine, Primitives::Cylinder(), {0, 0.95f, 0}, lying, {0.14f, 1.45f, 0.14f},
                steel);
        AddPart(machine, Primitives::Box(), {0.2f, 1.54f, 0}, NoRotation, {0.45f, 0.2f, 0.4f},
                steel);
        // The three stand on the steel box: they are centred on its x of 0.2, and its top is at
        // 1.54 + 0.1 = 1.64.
        for (const float x : {0.08f, 0.2f, 0.32f}) {
            AddPart(machine, Primitives::Cylinder(), {x, 1.7f, 0}, NoRotation,
                    {0.06f, 0.06f, 0.06f}, copper);
        }
    }

    /// A rounded panel with a title and the three names, in a column.
    void BuildPanel() {
        Object& stand = CreateObject("Stand");
        stand.SetLocalPose({PanelCentre, Yaw(-14)});
        // The height of the panel's lower edge above the ground: 1.4 - 390 * 0.004 / 2 = 0.62.
        const float foot = PanelCentre.y - PanelSize.y * PanelScale / 2;
        for (const float side : {-0.7f, 0.7f}) {
            // Positions are relative to the panel's centre. The post's own centre is at -0.31 -
            // 0.39 = -0.7, halfway down to the ground, and 0.03 puts it just behind the panel.
            AddPart(stand, Primitives::Cylinder(),
                    {side, -foot / 2 - PanelSize.y * PanelScale / 4, 0.03f}, NoRotation,
                    {0.05f, foot / 2 + PanelSize.y * PanelScale / 4, 0.05f},
                    Material::Lit(Color::FromHex(0x8A9099), 0.35f, 1));
        }
        Object& root = *(panel = &stand.AddChild("Panel"));
        // Everything below the root is laid out in canvas units, and this scale turns them into
        // metres.
        root.SetLocalScale(PanelScale);
        root.AddComponent<Canvas>();
        RectOf(root).SetSizeDelta(PanelSize);
        auto& background = root.AddComponent<Image>();
        background.SetSprite(Sprite::Disc());
        // The disc's curve fills corners of this size, which gives the panel its rounded outline.
        background.SetCornerSize(CornerRadius);
        background.SetColor(Color::FromHex(0x14233A));

        Object& column = root.AddChild("Column");
        // The margins are 44 at the sides and 40 above and below, which leaves 432 by 310 units
        // for the lines.
        RectOf(column).Stretch({44, 40});
        auto& layout = column.AddComponent<LayoutGroup>();
        layout.direction = LayoutGroup::Direction::Column;
        layout.spacing = 18;
        layout.alignment = Anchor::TopLeft;
        layout.stretchAcross = true;
        const std::tuple<const char*, float, Color> lines[]{
            {"Elektrárny", 64, Color::FromHex(0xFFD84A)},
            {"Tlakovodní reaktor", 46, Colors::White},
            {"Přehrada", 46, Colors::White},
            {"Větrná elektrárna", 46, Colors::White},
        };
        for (const auto& [text, size, color] : lines) {
            Object& line = column.AddChild(text);
            // 88 is the two side margins of 44. The heights are 80 and three times 57.5, and with
            // three gaps of 18 they come to 306.5, which just fits the 310 available. A larger
            // font or another line would overflow.
            RectOf(line).SetSizeDelta({PanelSize.x - 88, size * 1.25f});
            auto& label = line.AddComponent<Label>();
            label.SetFontSize(size);
            // Only the title, at 64, passes this limit; the names have 46.
            label.SetBold(size > 50);
            label.SetAlignment(Anchor::Left);
            label.SetColor(color);
            label.SetText(text);
        }
    }

    /// Where a point of the panel, in canvas units from its centre, shows on the picture.
    glm::ivec2 OnPicture(Vec2 point) const {
        // Goes from canvas units through the panel's transform to the world, then through the
        // camera to the screen, and drops the fraction to get a pixel.
        return glm::ivec2{Vec2{camera.WorldToScreenPoint(panel->TransformPoint({point, 0}))}};
    }

    // Set by BuildPanel; OnPicture must not be called before that.
    Object* panel = nullptr;
};

TEST_F(PlatformPicture, ALitMachineBesideARoundedPanelWithCzechNames) {
    // Calls the renderer directly, because the fixture's Screenshot would first shrink the screen
    // to its default of 96 by 64.
    const Picture picture = Use<Renderer>().Screenshot();
    if (const char* folder = std::getenv("ORVANTA_PICTURES"))
        WritePng(picture, std::filesystem::path{folder} / "platform.png");

    const Vec2 half = PanelSize / 2.0f;
    // The panel's colour is {20, 35, 58}, below all three limits, with some room for shading.
    const auto dark = [](Color32 pixel) { return pixel.r < 60 && pixel.g < 70 && pixel.b < 90; };
    // Half the panel is {260, 195}, so this point is {256, 191}. It is 44 units each way, about 62
    // in all, from the centre of the corner's arc, beyond the radius of 48, so the background
    // shows there.
    const glm::ivec2 corner = OnPicture(half - 4.0f);
    // {212, 147} is the centre of that arc, well within the panel.
    const glm::ivec2 inside = OnPicture(half - CornerRadius);
    EXPECT_FALSE(dark(picture.At(corner.x, corner.y))) << "the corner is cut round";
    EXPECT_TRUE(dark(picture.At(inside.x, inside.y))) << "inside it, the panel";
}

}  // namespace
}  // namespace Engine
