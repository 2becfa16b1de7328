/*
 * Makes the visible parts of the player's rig: the controllers, the hands, the rays and the
 * teleport arcs with their landing marker. The controller and the marker are built in code from
 * tubes and pucks whose colours are stored in the mesh, so a single white material can draw each
 * of them. The dressing functions also hand the lines, cursor and marker that they make to the
 * interactor, which has none of them before that.
 */
#include "scenes/player/player_looks.h"

#include "engine/interaction/controller_renderer.h"
#include "engine/interaction/hand_renderer.h"
#include "engine/interaction/ray_interactor.h"
#include "engine/interaction/teleporter.h"
#include "engine/scene/object.h"
#include "engine/xr/hand_model.h"

namespace Scenes {

using namespace Engine;

namespace {

constexpr Color Shell = Color::FromHex(0xEEF1F4);
constexpr Color Graphite = Color::FromHex(0x2B323B);
constexpr Color Slate = Color::FromHex(0x77828F);
constexpr Color Accent = Color::FromHex(0x14B8E6);
constexpr Color Refused = Color::FromHex(0xE8483C);
constexpr Color Glove = Color::FromHex(0xC9D6E4);

const Quat Upright = AngleAxis(-90, Axis::Right);  // Lays a tube along +y.

/// A disc with rounded faces, standing on `base` and rising along its +z.
void AddPuck(TubeMesh& mesh, const Pose& base, Vec2 radii, float height, Vec2 domes, Color color) {
    // Two equal sections, the second moved by the height along the base's own +z. With Upright as
    // the turn, that is straight up.
    const std::array<TubeSection, 2> sections{
        {{base, radii}, {base * Pose{Axis::Forward * height}, radii}}};
    mesh.Add(sections, domes, color);
}

/// In the space of the aim pose; `inward` is 1 or -1, toward the other hand along x.
MeshData ControllerShape(float inward) {
    TubeMesh mesh;
    // The grip pose that belongs to an aim pose at the origin. Handle parts are laid out around
    // the grip and carried by it into the aim space, in which the mesh is drawn.
    const Pose grip = GripPose({});
    const auto onHandle = [&](Vec3 offset) { return grip * Pose{offset}; };
    const std::array<TubeSection, 4> handle{{{onHandle({0, 0, -0.05f}), {0.0135f, 0.015f}},
                                             {onHandle({0, 0, -0.025f}), {0.0165f, 0.0185f}},
                                             {onHandle({0, 0, 0.005f}), {0.018f, 0.021f}},
                                             {onHandle({0, -0.002f, 0.03f}), {0.022f, 0.021f}}}};
    mesh.Add(handle, {0.012f, 0.004f}, Shell);

    // Mirrors the layout by its x alone, which is enough because pucks are symmetric. The stick at
    // -0.009 stays there for inward 1 and moves to 0.009 for -1, so one set of numbers serves both
    // hands.
    const auto onFace = [&](float x, float y, float z) {
        return Pose{{x * inward, y, z}, Upright};
    };
    // Three stacked layers, each starting where the last one ends: 0.004, 0.005, then 0.006, where
    // the buttons stand. Each is 1.5 mm narrower than the one below, so the accent shows as a thin
    // rim round the dark face. A change of one height has to be carried through to the layers
    // above.
    AddPuck(mesh, onFace(0, -0.002f, -0.036f), {0.032f, 0.037f}, 0.006f, {0.02f, 0.001f}, Shell);
    AddPuck(mesh, onFace(0, 0.004f, -0.036f), {0.0305f, 0.0355f}, 0.001f, {0.001f, 0.001f}, Accent);
    AddPuck(mesh, onFace(0, 0.005f, -0.036f), {0.029f, 0.034f}, 0.001f, {0.001f, 0.002f}, Graphite);

    const auto addButton = [&](const Pose& base, float radius, float height, Color color) {
        AddPuck(mesh, base, Vec2{radius}, height, {0.002f, 0.002f}, color);
    };
    addButton(onFace(-0.009f, 0.006f, -0.026f), 0.004f, 0.009f, Slate);    // The stick's stem.
    addButton(onFace(-0.009f, 0.016f, -0.026f), 0.0088f, 0.002f, Slate);   // Its cap.
    addButton(onFace(0.014f, 0.006f, -0.032f), 0.0052f, 0.003f, Shell);    // Two.
    addButton(onFace(0.007f, 0.006f, -0.047f), 0.0052f, 0.003f, Shell);    // One.
    addButton(onFace(-0.011f, 0.006f, -0.053f), 0.0035f, 0.001f, Accent);  // Start.

    // The trigger is centred on x = 0, so it needs no mirroring.
    const std::array<TubeSection, 2> trigger{
        {{{{0, -0.014f, -0.019f}, AngleAxis(95, Axis::Right)}, {0.009f, 0.008f}, 0.6f},
         {{{0, -0.032f, -0.019f}, AngleAxis(80, Axis::Right)}, {0.008f, 0.004f}, 0.6f}}};
    mesh.Add(trigger, {0.002f, 0.004f}, Graphite);
    // This one is placed from the handle, not the face, so it has to apply inward itself.
    AddPuck(mesh, onHandle({0.015f * inward, -0.005f, -0.008f}), {0.006f, 0.007f}, 0.014f,
            {0.006f, 0.006f}, Graphite);  // The grip button.
    return mesh.Data();
}

/// A ring that lies on the floor, with a dot in its middle.
MeshData MarkerShape() {
    constexpr int Steps = 40;
    constexpr float Radius = 0.3f, Lift = 0.025f;
    std::vector<TubeSection> ring;
    // Runs to Steps inclusive: 41 sections, 9 degrees apart, the last lying on the first to close
    // the ring. Stopping one short would leave a gap of 9 degrees.
    for (int step = 0; step <= Steps; ++step) {
        const Quat turn = Yaw(-360.0f * static_cast<float>(step) / Steps);
        // The turn moves the section round the circle and also faces it along the ring, so its
        // first radius lies flat and its second stands upright. At a lift of 0.025 and 0.012 of
        // half height, the ring clears the floor by 0.013 m.
        ring.push_back({{turn * Vec3{Radius, Lift, 0}, turn}, {0.028f, 0.012f}});
    }
    TubeMesh mesh;
    mesh.Add(ring, {0.001f, 0.001f}, Accent);
    AddPuck(mesh, {{0, Lift, 0}, Upright}, Vec2{0.07f}, 0.004f, {0.004f, 0.012f}, Accent);
    return mesh.Data();
}

// The mesh may be null, as it is for the hands.
MeshRenderer& AddShadowless(Object& object, std::shared_ptr<const Mesh> mesh,
                            std::shared_ptr<Material> material) {
    MeshRenderer& renderer = AddMesh(object, std::move(mesh), std::move(material));
    renderer.castsShadows = false;
    return renderer;
}

}  // namespace

void AddControllerModel(Object& aim, HandSide side) {
    auto& model = aim.AddComponent<ControllerRenderer>();
    model.side = side;
    // For the left hand the other hand lies toward +x, hence 1; for the right, -1.
    model.renderer =
        AddShadowless(aim, std::make_shared<Mesh>(ControllerShape(side == HandSide::Left ? 1 : -1)),
                      Material::Lit(Colors::White, 0.45f));
}

void AddHandModel(Object& skin, HandSide side) {
    auto& model = skin.AddComponent<HandRenderer>();
    model.side = side;
    model.skinColor = Glove;
    model.cuffColor = Accent;
    // No mesh yet: the HandRenderer holds this renderer along with the side and the colours.
    model.renderer = AddShadowless(skin, nullptr, Material::Lit(Colors::White, 0.55f));
}

void DressRay(RayInteractor& ray) {
    constexpr float Width = 0.004f, CursorSize = 0.007f;
    Object& object = ray.GetObject();
    auto& line = object.AddComponent<LineRenderer>();
    line.SetWidth(Width);
    // Full accent at the start, fading to 15 % opacity at the far end.
    line.gradient = {Accent, Accent.WithAlpha(0.15f)};
    ray.line = line;

    ray.cursor = object.AddChild("Cursor");
    // The size is set on the dot, so the cursor that the ray holds keeps a scale of its own.
    Object& dot = ray.cursor->AddChild("Dot");
    dot.SetLocalScale(CursorSize);
    AddShadowless(dot, Primitives::Sphere(), Material::Unlit(Colors::White));
}

void DressTeleporter(Teleporter& teleporter) {
    Object& object = teleporter.GetObject();
    auto& arc = object.AddComponent<LineRenderer>();
    arc.startWidth = 0.008f;
    arc.endWidth = 0.05f;
    // Must be set here, since the hand's laser takes the arc from the teleporter straight after
    // this call.
    teleporter.arc = arc;
    teleporter.allowedColor = Accent;
    teleporter.refusedColor = Refused;

    teleporter.marker = object.AddChild("Landing Marker");
    // The mesh already has the accent colour, and white leaves it as it is.
    AddShadowless(*teleporter.marker, std::make_shared<Mesh>(MarkerShape()),
                  Material::Unlit(Colors::White));
}

}  // namespace Scenes
