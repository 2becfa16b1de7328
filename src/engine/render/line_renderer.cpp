/*
 * Builds a band whose width and colour follow the distance travelled, not the number of the point,
 * so points at 0, 1 and 4 along a line are taken at 0, 0.25 and 1.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/object.h"

namespace Engine {

void LineRenderer::Draw(DrawList& list) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // Covers fewer than two points and points that all coincide, and keeps the division below from
    // being by 0.
    if (length <= 0) return;

    band.clear();
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += glm::distance(points[i - 1], points[i]);
        const float along = travelled / length;
        band.push_back({useWorldSpace ? points[i] : GetObject().TransformPoint(points[i]),
                        Lerp(startWidth, endWidth, along),
                        Color32::From(gradient.Evaluate(along))});
    }
    list.AddLine(band, order);
}

}  // namespace Engine
