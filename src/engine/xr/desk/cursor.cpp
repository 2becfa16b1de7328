/*
 * Casts a ray from the head through the mouse's place in the main camera's view and keeps the
 * nearest thing on it: scenery first, then the canvases in the world.
 */
#include "engine/xr/desk/cursor.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

Vec3 MouseDirection() {
    const Camera* camera = Camera::Main();
    if (!camera) return Axis::Forward;
    // The field's edges serve as offsets at a depth of 1, so a view that is not symmetrical works
    // as well.
    const FieldOfView field = camera->ViewFor(Use<Screen>().size).field;
    const Vec2 across = Use<Input>().MousePosition() / ScreenSize();
    return Normalized(
        {Lerp(field.left, field.right, across.x), Lerp(field.down, field.up, across.y), 1});
}

}  // namespace

Cursor Cursor::SeenFrom(const Pose& head) {
    static const LayerMask Scenery = ~LayerMask::Of({"Player"});

    Cursor cursor{{head.position, head.rotation * MouseDirection()}};
    if (const auto hit = Physics::Raycast(cursor.ray, Horizon, Scenery)) {
        cursor.distance = hit->distance;
    }
    ForEach<Canvas>([&](const Canvas& canvas) {
        if (canvas.OnScreen()) return;
        const Object& sheet = canvas.GetObject();
        const auto distance = Plane{sheet.Position(), sheet.Forward()}.Raycast(cursor.ray);
        // With a wall at 2, a canvas at 3 is passed over and one at 1.5 becomes the new limit. A
        // tie goes to the canvas.
        if (!distance || *distance > cursor.distance) return;
        // A part that takes no clicks leaves the cursor as it was, on whatever else the ray meets.
        if (!canvas.TargetAt(cursor.ray.PointAt(*distance))) return;
        cursor.distance = *distance;
        cursor.canvasFacing = sheet.Forward();
    });
    return cursor;
}

}  // namespace Engine
