/*
 * Rebuilds a graphic's quads only if the rectangle differs from the last one or Invalidate has
 * cleared `builtFor`.
 */
#include "engine/ui/graphic.h"

namespace Engine {

const GraphicMesh& Graphic::MeshFor(const Rect& rect) {
    if (builtFor == rect) return built;
    built.paint = Paint::Solid;
    built.texture = nullptr;
    built.quads.clear();
    Build(rect, built);
    builtFor = rect;
    return built;
}

}  // namespace Engine
