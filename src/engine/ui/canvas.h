#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/canvas_batcher.h"

namespace Engine {

/// Draws the graphics on its object and below it, normally in one draw call.
///
/// In the world it lies in its object's xy plane and reads correctly when seen along the object's
/// +z; the object's scale is the metres of one canvas unit. On the screen it sets its own
/// rectangle and pose so that world positions are screen pixels, and the mouse and touches reach
/// it without further wiring.
class Canvas final : public Drawable {
public:
    enum class Space { World, Screen };

    explicit Canvas(Space space = Space::World) : space(space) {}

    int sortingOrder = 0;   ///< Higher is drawn later.
    bool depthTest = true;  ///< False shows a canvas in the world through walls.

    bool OnScreen() const { return space == Space::Screen; }

    /// Pixels a canvas unit, on the screen.
    float ScaleFactor() const { return scaleFactor; }
    /// A factor that is not above 0 counts as 1.
    void SetScaleFactor(float value);
    /// Makes a canvas on the screen cover it. It happens by itself at the start of each frame.
    void FitScreen();

    /// The object of the topmost raycast target under a point, which may lie off the plane.
    Object* TargetAt(Vec3 worldPoint) const;

    void Draw(DrawList& list) override;
    bool ObeysCullingMask() const override { return !OnScreen(); }

private:
    void OnEnable() override;

    Space space;
    float scaleFactor = 1;
    CanvasBatcher batcher;
};

}  // namespace Engine
