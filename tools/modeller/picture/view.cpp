/*
 * Converts between pictures and space for a pinhole camera. Camera derives its axes and the half
 * size of the frame at depth 1 from a View; Through turns a pixel into a ray and Project turns a
 * point back into a pixel, so the two must keep the same conventions. Framing uses the same axes
 * to place the eye so that a model fills the frame.
 */
#include "modeller/picture/camera.h"

#include <cmath>

namespace Modeller {
namespace {

/// The model keeps this share of the frame, clear of its edges.
constexpr float Fill = 0.9f;

Vec3 Facing(float yaw, float pitch) {
    const float turn = Radians(yaw);
    const float tilt = Radians(pitch);
    return {std::sin(turn) * std::cos(tilt), -std::sin(tilt), std::cos(turn) * std::cos(tilt)};
}

}  // namespace

Camera::Camera(const View& view) {
    forward = Engine::Normalized(view.target - view.eye);
    if (forward == Vec3{0}) forward = Engine::Axis::Forward;
    const Vec3 side = glm::cross(Engine::Axis::Up, forward);
    // Looking straight up or down, the picture's top is the way +z goes.
    right = glm::length(side) > 1e-6f ? Engine::Normalized(side) : Engine::Axis::Right;
    up = glm::cross(forward, right);
    halfHeight = std::tan(Radians(view.fieldOfView) / 2);
    // At 60 degrees and 640 by 360 the halves are 0.577 high and 1.026 wide; the height must not
    // be 0.
    halfWidth = halfHeight * static_cast<float>(view.width) / static_cast<float>(view.height);
}

Vec3 Camera::Through(Vec2 pixel, const View& view) const {
    const float x = (2 * pixel.x / static_cast<float>(view.width) - 1) * halfWidth;
    const float y = (1 - 2 * pixel.y / static_cast<float>(view.height)) * halfHeight;
    return Engine::Normalized(forward + right * x + up * y);
}

// Divides by depth along the view, not by distance. A point beside the frame still gets
// coordinates, outside the picture.
std::optional<Vec2> View::Project(Vec3 point) const {
    const Camera camera{*this};
    const Vec3 offset = point - eye;
    const float depth = glm::dot(offset, camera.forward);
    if (depth <= 0) return std::nullopt;
    const float x = glm::dot(offset, camera.right) / (depth * camera.halfWidth);
    const float y = glm::dot(offset, camera.up) / (depth * camera.halfHeight);
    return Vec2{(x + 1) / 2 * static_cast<float>(width), (1 - y) / 2 * static_cast<float>(height)};
}

View Framing(const Model& model, int width, int height, float yaw, float pitch) {
    View view;
    view.width = width;
    view.height = height;
    view.target = Facing(yaw, pitch);
    const Camera camera{view};
    const float slopeX = camera.halfWidth * Fill;
    const float slopeY = camera.halfHeight * Fill;

    // Each frame edge is a plane through the eye; the eye goes back until every point lies inside
    // both pairs, and sideways to centre them.
    float leftmost = std::numeric_limits<float>::lowest();
    float rightmost = std::numeric_limits<float>::max();
    float lowest = std::numeric_limits<float>::lowest();
    float highest = std::numeric_limits<float>::max();
    bool any = false;
    for (const Mesh& mesh : model.meshes) {
        if (mesh.Has(Surroundings)) continue;
        for (const std::uint32_t index : mesh.indices) {
            const Vec3 p = mesh.vertices[index].position;
            const float x = glm::dot(p, camera.right);
            const float y = glm::dot(p, camera.up);
            const float z = glm::dot(p, camera.forward);
            // The bounds cross: for points at x = -1 and 1, z = 0 and a slope of 0.5, `leftmost`
            // ends at 1 and `rightmost` at -1, which makes the depth -2, the distance at which the
            // half width is 1.
            leftmost = std::max(leftmost, x - slopeX * z);
            rightmost = std::min(rightmost, x + slopeX * z);
            lowest = std::max(lowest, y - slopeY * z);
            highest = std::min(highest, y + slopeY * z);
            any = true;
        }
    }
    if (!any) {
        view.eye = -camera.forward;
        view.target = Vec3{0};
        return view;
    }
    // The smaller depth is the eye farther back, so the tighter direction decides and the other
    // gets room to spare.
    const float depth =
        std::min((rightmost - leftmost) / (2 * slopeX), (highest - lowest) / (2 * slopeY));
    const float x = (leftmost + rightmost) / 2;
    const float y = (lowest + highest) / 2;
    view.eye = camera.right * x + camera.up * y + camera.forward * depth;
    view.target = view.eye + camera.forward;
    return view;
}

}  // namespace Modeller
