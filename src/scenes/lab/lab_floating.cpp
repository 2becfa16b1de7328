/*
 * Puts a floating ball and a captioned sign at each of two plinth nodes. Both balls come from one
 * helper, then get a component of their own that is given the hover centre, a radius and, for the
 * second, a speed. A missing node skips its ball and sign together and leaves the other plinth
 * unaffected.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/devel/random_floating1.h"
#include "game/devel/random_floating2.h"
#include "scenes/lab/lab_panel.h"
#include "scenes/lab/lab_stations.h"

namespace Scenes {
namespace {

using namespace Engine;

/// The middle of each ball's room, above the top of its plinth.
constexpr float HoverHeight = 0.7f;
constexpr float JitterRadius = 0.08f;
constexpr float FlightRadius = 0.3f;
constexpr float BallSize = 0.09f;

constexpr Color JitterColor = Color::FromHex(0x3A6796);
constexpr Color FlightColor = Color::FromHex(0xB53C32);

Object& Ball(Object& root, const std::string& name, Vec3 position, Color color) {
    Object& ball = root.AddChild(name);
    ball.SetPosition(position);
    Object& look = ball.AddChild("Look");
    // Only the child is scaled, so whatever moves the ball works on an unscaled object.
    look.SetLocalScale(BallSize);
    AddMesh(look, Primitives::Sphere(), Material::Lit(color, 0.3f));
    return ball;
}

/// A small sign on the plinth's front, toward the door.
void Caption(Object& root, Vec3 plinthTop, const std::string& title, const std::string& text) {
    Object& sign = root.AddChild(title + " Sign");
    constexpr float Below = 0.16f, Front = 0.3f;
    // Not turned with the plinth's node: the offset runs along the room's own axes. The sign is
    // 210 units, or 0.21 m, high, so its top edge is 0.055 below the plinth's top.
    sign.SetWorldPose({plinthTop + Vec3{0, -Below, -Front}, NoRotation});
    Object& canvas = LabPanel::Build(sign, title, {440, 210});
    LabPanel::AddText(canvas, "Help", text, LabPanel::BelowTitle, {440 - 2 * LabPanel::Margin, 80},
                      26);
}

}  // namespace

void AddFloatingThings(Object& root, Object& hall) {
    if (const Object* place = LabPlace(hall, "float_jitter")) {
        const Vec3 center = place->Position() + Vec3{0, HoverHeight, 0};
        auto& jitter = Ball(root, "Random Floating 1", center, JitterColor)
                           .AddComponent<Game::RandomFloating1>();
        jitter.center = center;
        jitter.radius = JitterRadius;
        Caption(root, place->Position(), "Jitter", "Moves toward a new random point every frame");
    }
    if (const Object* place = LabPlace(hall, "float_sphere")) {
        const Vec3 center = place->Position() + Vec3{0, HoverHeight, 0};
        // Starts 0.3 from the centre, exactly the radius, so the flight begins on the sphere's
        // surface and not inside it.
        auto& flight =
            Ball(root, "Random Floating 2", center + Vec3{0, 0, -FlightRadius}, FlightColor)
                .AddComponent<Game::RandomFloating2>();
        flight.sphereCenter = center;
        flight.sphereRadius = FlightRadius;
        flight.speed = 0.6f;
        Caption(root, place->Position(), "Flight", "Flies about on a sphere's surface");
    }
}

}  // namespace Scenes
