/*
 * Converts points and rays between the world, the viewport and the screen. Everything passes
 * through a `View`: a pose, and a field whose edges are measured one metre ahead, so dividing by
 * depth puts a point on the same scale as the edges.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/scene/find.h"

namespace Engine {
namespace {

View ScreenView(const Camera& camera) { return camera.ViewFor(Use<Screen>().size); }
Vec2 LowCorner(FieldOfView field) { return {field.left, field.down}; }
Vec2 Extent(FieldOfView field) { return Vec2{field.right, field.up} - LowCorner(field); }

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    ForEach<Camera>([&](Camera& camera) {
        // With `>=`, a camera visited later replaces one of equal priority.
        if (!main || camera.priority >= main->priority) main = &camera;
    });
    return main;
}

View Camera::ViewFor(PixelSize picture) const {
    // At least one pixel each way, so that an empty picture does not divide by zero.
    const Vec2 size{glm::max(picture, 1)};
    return {GetObject().WorldPose(), FieldOfView::Symmetric(fieldOfView, size.x / size.y)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const View view = ScreenView(*this);
    const Vec3 local = view.pose.Inverse() * point;
    // A point level with the camera has no place on the picture, and dividing by its depth would
    // fail.
    if (local.z == 0) return Vec3{0};
    // With a field of -1..1 both ways, a local point (1, 0, 2) has slopes (0.5, 0) and lands at
    // (0.75, 0.5), with z still 2.
    return {(Vec2{local} / local.z - LowCorner(view.field)) / Extent(view.field), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3{ScreenSize(), 1};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View view = ScreenView(*this);
    return view.pose *
           (Vec3{LowCorner(view.field) + Vec2{point} * Extent(view.field), 1} * point.z);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = ScreenView(*this);
    // Its z is 1, so scaling it by `nearClip` lands on the near plane. Normalized first, it would
    // fall short of the plane away from the centre.
    const Vec3 ahead{LowCorner(view.field) + point * Extent(view.field), 1};
    return {view.pose * (ahead * nearClip), view.pose.rotation * glm::normalize(ahead)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / ScreenSize()); }

}  // namespace Engine
