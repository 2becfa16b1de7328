#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// What a graphic inherits from the objects above it.
struct CanvasContext {
    Mat4 toCanvas{1};
    Rect clip = NoClip;  ///< In the canvas's space.
    float alpha = 1;
    bool blocksRaycasts = true;
};

class GraphicVisitor {
public:
    virtual void Visit(Graphic& graphic, const Rect& rect, const CanvasContext& context) = 0;

protected:
    ~GraphicVisitor() = default;
};

/// Visits a canvas's enabled graphics in drawing order, leaving out the canvases nested in it.
void WalkCanvas(const Object& canvas, GraphicVisitor& visitor);

}  // namespace Engine
