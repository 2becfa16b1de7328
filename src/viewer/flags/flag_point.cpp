/*
 * Draws a yellow signpost as the point's gizmo: a small cube, a pole and a board.
 */
#include "viewer/flags/flag_point.h"

namespace Viewer {
namespace {

constexpr float MarkerEdge = 0.2f;
constexpr float PoleHeight = 1;
const Engine::Vec3 BoardSize{0.5f, 0.2f, 0.05f};

}  // namespace

void FlagPoint::OnDrawGizmos(Engine::Gizmos& gizmos) {
    gizmos.color = Engine::Colors::Yellow;
    const Engine::Vec3 point = GetObject().Position();
    const Engine::Vec3 top = point + Engine::Vec3{0, PoleHeight, 0};
    gizmos.DrawCube(point, Engine::Vec3{MarkerEdge});
    gizmos.DrawLine(point, top);
    // Moved by half its width, so that the board starts at the pole and spans 0.5 to one side.
    gizmos.DrawCube(top + Engine::Vec3{BoardSize.x / 2, 0, 0}, BoardSize);
}

}  // namespace Viewer
