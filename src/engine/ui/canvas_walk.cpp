/*
 * Goes through a canvas's objects depth first and tells the visitor of each enabled graphic, with
 * the matrix, clip and alpha gathered on the way down. The context is passed by value, so what a
 * child changes reaches its own descendants but not its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

void JoinGroup(const Object& object, CanvasContext& context) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) return;
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
    context.alpha *= Clamp01(group->alpha);
    context.blocksRaycasts = context.blocksRaycasts && group->blocksRaycasts;
}

void ClipTo(const Rect& rect, CanvasContext& context) {
    // The clip is upright in the canvas's space, so a rotated rectangle cuts to the box around it.
    // Intersecting with the clip from above means that a nested one can only make it smaller.
    const Bounds box = Bounds{{rect.min, 0}, {rect.max, 0}}.Transformed(context.toCanvas);
    context.clip = {glm::max(context.clip.min, Vec2{box.min}),
                    glm::min(context.clip.max, Vec2{box.max})};
}

void Walk(const Object& object, const RectTransform* rect, CanvasContext context,
          GraphicVisitor& visitor) {
    JoinGroup(object, context);
    // An object without a rectangle draws and clips nothing, but its children are still visited.
    if (rect) {
        const auto* clip = object.GetComponent<RectClip>();
        if (clip && clip->Enabled()) ClipTo(rect->GetRect(), context);
        auto* graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->Enabled()) visitor.Visit(*graphic, rect->GetRect(), context);
    }
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf() || child->GetComponent<Canvas>()) continue;
        auto* childRect = child->GetComponent<RectTransform>();
        // This comes before the child's local pose and rectangle are read for the matrix and the
        // visit.
        if (childRect) childRect->FollowParent();
        CanvasContext inner = context;
        inner.toCanvas *=
            ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Walk(*child, childRect, inner, visitor);
    }
}

}  // namespace

void WalkCanvas(const Object& canvas, GraphicVisitor& visitor) {
    CanvasContext context;
    // Groups above the canvas still fade it, as a nested canvas is walked on its own; clips above
    // it are not applied.
    for (const Object* above = canvas.Parent(); above; above = above->Parent()) {
        JoinGroup(*above, context);
    }
    Walk(canvas, canvas.GetComponent<RectTransform>(), context, visitor);
}

}  // namespace Engine
