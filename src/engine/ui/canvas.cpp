/*
 * Sizes and places a screen canvas, finds the graphic under a point and hands the batches to the
 * draw list. Drawing and hit testing both go through WalkCanvas, so what is drawn last is also
 * what a pointer meets first.
 */
#include "engine/ui/canvas.h"

#include "engine/input/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/screen_pointers.h"

namespace Engine {
namespace {

struct TargetFinder final : GraphicVisitor {
    Vec3 worldPoint{0};
    Vec2 canvasPoint{0};
    Object* topmost = nullptr;

    void Visit(Graphic& graphic, const Rect& rect, const CanvasContext& context) override {
        if (!graphic.raycastTarget || !context.blocksRaycasts) return;
        Object& object = graphic.GetObject();
        // A zero scale on x or y leaves no inverse, so the point could not be brought into the
        // object's space.
        const bool collapsed = context.toCanvas[0] == Vec4{0} || context.toCanvas[1] == Vec4{0};
        if (collapsed || !context.clip.Contains(canvasPoint)) return;
        // Later graphics lie on top, so each hit replaces the one before it.
        if (rect.Contains(object.InverseTransformPoint(worldPoint))) topmost = &object;
    }
};

}  // namespace

void Canvas::OnEnable() {
    RectOf(*this);
    if (!OnScreen()) return;
    Use<ScreenPointers>();
    FitScreen();
}

void Canvas::SetScaleFactor(float value) {
    scaleFactor = value > 0 ? value : 1;
    FitScreen();
}

void Canvas::FitScreen() {
    if (!OnScreen()) return;
    // At a factor of 2, a screen of 1920 by 1080 becomes 960 by 540 units, which the scale below
    // turns back into pixels.
    RectOf(*this).SetSizeDelta(ScreenSize() / scaleFactor);
    GetObject().SetLocalScale(scaleFactor);
    // The position is that of the pivot, so the rectangle's lower left corner lands on the world's
    // origin whatever the pivot is.
    GetObject().SetWorldPose({{ScreenSize() * RectOf(*this).Pivot(), 0}, NoRotation});
}

Object* Canvas::TargetAt(Vec3 worldPoint) const {
    if (!ActiveAndEnabled()) return nullptr;
    TargetFinder finder;
    finder.worldPoint = worldPoint;
    finder.canvasPoint = GetObject().InverseTransformPoint(worldPoint);
    WalkCanvas(GetObject(), finder);
    return finder.topmost;
}

void Canvas::Draw(DrawList& list) {
    const std::span<const FlatBatch> batches = batcher.Collect(GetObject());
    if (batches.empty()) return;
    if (OnScreen()) {
        list.AddOverlay(batches, GetObject().WorldMatrix(), sortingOrder);
    } else {
        list.AddFlat(batches, GetObject().WorldMatrix(), {sortingOrder, depthTest});
    }
}

}  // namespace Engine
