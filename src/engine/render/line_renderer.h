#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"

namespace Engine {

/// Shows a line through some points as an unlit band that faces the viewer.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;  ///< Otherwise the points are in the object's own space.
    float startWidth = 0.01f;   ///< Metres, whatever the object's scale.
    float endWidth = 0.01f;
    Gradient gradient;  ///< Along the line's length, taken at each point.
    FlatOrder order;

    void SetWidth(float width) { startWidth = endWidth = width; }

    void Draw(DrawList& list) override;

private:
    std::vector<LinePoint> band;
};

}  // namespace Engine
