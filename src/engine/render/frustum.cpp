/*
 * Culls boxes against five planes and builds the matrices between the world and clip space. A
 * plane is a `Vec4` whose dot product with (point, 1) is positive inside.
 */
#include "engine/render/frustum.h"

namespace Engine {

Frustum::Frustum(const View& view, float farClip) {
    const auto side = [&](Vec3 local, float reach = 0) {
        const Vec3 normal = view.pose.rotation * local;
        return Vec4{normal, reach - glm::dot(normal, view.pose.position)};
    };
    const FieldOfView field = view.field;
    // With `left` at -1 the first normal is (1, 0, 1), and a local point (-2, 0, 1) gives -1:
    // outside. No near plane is needed, as left and right together already rule out what is behind
    // the eye.
    sides = {side({1, 0, -field.left}), side({-1, 0, field.right}), side({0, 1, -field.down}),
             side({0, -1, field.up}), side({0, 0, -1}, farClip)};
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // Clip x >= -w is the same as row 3 plus row 0 being positive, and so on for each edge. The
    // depth row is not used.
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec4 center{bounds.Center(), 1};
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(sides, [&](Vec4 side) {
        // The second term is the most that any corner adds, so the sum belongs to the corner
        // furthest inside.
        return glm::dot(side, center) + glm::dot(glm::abs(Vec3{side}), half) >= 0;
    });
}

Mat4 ViewProjection(const View& view, float nearClip) {
    const auto [left, right, down, up] = view.field;
    // Clip z is `nearClip` and w is the distance ahead, so depth is their quotient: with 0.05, it
    // is 1 at 0.05 m and 0.01 at 5 m.
    const Mat4 projection{Vec4{2 / (right - left), 0, 0, 0}, Vec4{0, 2 / (up - down), 0, 0},
                          Vec4{(left + right) / (left - right), (down + up) / (down - up), 0, 1},
                          Vec4{0, 0, nearClip, 0}};
    const Pose back = view.pose.Inverse();
    return projection * ComposeMatrix(back.position, back.rotation, Vec3{1});
}

Mat4 ClipToDirection(const View& view) {
    const auto [left, right, down, up] = view.field;
    const Vec3 middle{(left + right) / 2, (down + up) / 2, 0};
    // Scales -1..1 to the width of the field and shifts it by `middle`, so x = 1 gives `right`.
    // The eye's position is left out, as the result is a direction.
    return ComposeMatrix(view.pose.rotation * middle, view.pose.rotation,
                         {(right - left) / 2, (up - down) / 2, 1});
}

}  // namespace Engine
