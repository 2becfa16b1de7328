/*
 * Resolves anchors, pivot and size into a local position and a rectangle, and spreads changes
 * through the tree. The setters end in Apply, which places the object, then updates child
 * rectangles and tells listeners if its own rectangle changed. Sizes are computed on demand by
 * walking up the parents, while `appliedRect` only serves to detect a change.
 */
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

void Tell(const Object& object, void (LayoutListener::*news)()) {
    for (const auto& component : object.Components()) {
        if (auto* listener = dynamic_cast<LayoutListener*>(component.get())) (listener->*news)();
    }
}

}  // namespace

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // With a centred pivot, a min of (10, 20) and a max of (-10, -20) give a size delta of (-20,
    // -40) and an anchored position of (0, 0).
    anchoredPosition = min + sizeDelta * pivot;
    Apply();
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 RectTransform::Size() const { return AnchorSpan() + sizeDelta; }

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    // The fields are written directly so that Apply runs once, with no half-changed layout shown
    // to listeners.
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    Apply();
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    SetOffsets(margin, -margin);
    return *this;
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::FollowParent() {
    if (appliedParent == GetObject().Parent()) return;
    // The former parent must hear that the child went, since OnEnable records and tells only the
    // new one.
    if (appliedParent) Tell(*appliedParent, &LayoutListener::OnChildRectChanged);
    OnEnable();
}

void RectTransform::OnEnable() {
    appliedParent = GetObject().Parent();
    Apply();
    TellParent();
}

void RectTransform::OnDisable() { TellParent(); }

Vec2 RectTransform::AnchorSpan() const {
    // Equal anchors span nothing, so the walk up the parents is skipped. A missing parent
    // rectangle also counts as zero.
    const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (anchorMax - anchorMin) : Vec2{0};
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    Apply();
}

void RectTransform::Apply() {
    Object& object = GetObject();
    if (const RectTransform* parent = ParentRect()) {
        const Rect around = parent->GetRect();
        // In a parent that runs from -100 to 100, anchors 0 and 1 with a pivot of 0.5 give -100 +
        // 200 * 0.5 = 0.
        const Vec2 anchor = around.min + around.Size() * glm::mix(anchorMin, anchorMax, pivot);
        object.SetLocalPosition({anchor + anchoredPosition, object.LocalPosition().z});
    }

    const Rect rect = GetRect();
    if (rect == appliedRect) return;
    // Stored before anyone is told, so a listener that causes another Apply compares with the new
    // rectangle and the recursion ends once it settles. A mere move stops above and tells nobody.
    appliedRect = rect;
    for (const auto& child : object.Children()) {
        if (auto* inner = child->GetComponent<RectTransform>()) inner->Apply();
    }
    Tell(object, &LayoutListener::OnRectChanged);
    TellParent();
}

void RectTransform::TellParent() const {
    if (Object* parent = GetObject().Parent()) Tell(*parent, &LayoutListener::OnChildRectChanged);
}

}  // namespace Engine
