#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"

namespace Engine {

class DrawList;

/// The pen with which components draw their editing aids. Each component gets a fresh one.
class Gizmos {
public:
    Color color = Colors::White;
    Mat4 matrix{1};  ///< Takes the points given into the world.

    explicit Gizmos(DrawList& list) : list(list) {}

    void DrawLine(Vec3 from, Vec3 to);
    void DrawCube(Vec3 center, Vec3 size);
    void DrawWireCube(Vec3 center, Vec3 size);
    void DrawSphere(Vec3 center, float radius);
    void DrawWireSphere(Vec3 center, float radius);

private:
    DrawList& list;
};

/// Implemented by a component that has editing aids. It is asked only while
/// `Renderer::gizmos` is on.
class GizmoSource {
public:
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;

protected:
    ~GizmoSource() = default;
};

}  // namespace Engine
