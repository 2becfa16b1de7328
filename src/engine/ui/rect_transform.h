#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace Engine {

/// A component that keeps a layout true. It is told at once, so sizes can be read back at once.
class LayoutListener {
public:
    /// Its own object's rectangle changed.
    virtual void OnRectChanged() {}
    /// A child's rectangle changed, came or went.
    virtual void OnChildRectChanged() {}

protected:
    ~LayoutListener() = default;
};

/// An object's rectangle on a canvas, in canvas units with y up.
///
/// Anchors are fractions of the parent's rectangle and the pivot is a fraction of this one. The
/// object stands at the pivot: under a parent that has a rectangle this component sets the object's
/// local x and y, and elsewhere it leaves the position alone.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// The size less the span of the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vec2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vec2 value) { Change(anchorMax, value); }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

    /// The bottom left corner from `AnchorMin`, and the top right one from `AnchorMax`. Setting one
    /// leaves the other where it is.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space.
    Rect GetRect() const;
    /// The real size, whatever the anchors.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }
    Vec3 WorldCenter() const { return GetObject().TransformPoint({GetRect().Center(), 0}); }

    /// Puts the pivot and both anchors at `anchor`, such as `Anchor::TopLeft`.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Covers the parent, less a margin at the sides (x) and at the top and bottom (y).
    RectTransform& Stretch(Vec2 margin = Vec2{0});

    /// The parent object's rectangle, if it has one.
    RectTransform* ParentRect() const;
    /// Catches up with a change of parent. Canvases do it before they draw.
    void FollowParent();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 AnchorSpan() const;
    void Change(Vec2& field, Vec2 value);
    void Apply();
    void TellParent() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Rect appliedRect;
    Ref<Object> appliedParent;
};

/// Fractions of a rectangle, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// The object's rectangle, added if it has none.
inline RectTransform& RectOf(Object& object) { return object.GetOrAddComponent<RectTransform>(); }
inline RectTransform& RectOf(const Component& component) { return RectOf(component.GetObject()); }

}  // namespace Engine
