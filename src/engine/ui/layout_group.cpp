/*
 * Arranges child rectangles in a row or column: it stretches them across, measures them, fits its
 * own size and then places them. The order matters, because each step reads sizes that the one
 * before may have changed.
 */
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

template <typename Visit>
void ForEachChildRect(const Object& object, Visit visit) {
    for (const auto& child : object.Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->ActiveInHierarchy()) visit(*rect);
    }
}

}  // namespace

void LayoutGroup::Arrange() {
    // Setting sizes below can report changes back to this group, and the flag stops those calls
    // from starting over.
    if (arranging || !ActiveAndEnabled() || !GetObject().ActiveInHierarchy()) return;
    arranging = true;
    if (stretchAcross) StretchChildren();
    const Vec2 content = ContentSize();
    if (fitWidth) RectOf(*this).SetWidth(content.x + 2 * padding.x);
    if (fitHeight) RectOf(*this).SetHeight(content.y + 2 * padding.y);
    PlaceChildren(content);
    arranging = false;
}

void LayoutGroup::StretchChildren() const {
    const Vec2 room = RectOf(*this).Size() - 2.0f * padding;
    ForEachChildRect(GetObject(), [&](RectTransform& child) {
        direction == Direction::Row ? child.SetHeight(room.y) : child.SetWidth(room.x);
    });
}

Vec2 LayoutGroup::ContentSize() const {
    const int along = MainAxis(), across = 1 - along;
    Vec2 content{0};
    // The gap is 0 for the first child, so three children of 50 with a spacing of 10 measure 170,
    // not 180.
    float gap = 0;
    ForEachChildRect(GetObject(), [&](const RectTransform& child) {
        content[along] += gap + child.Size()[along];
        content[across] = std::max(content[across], child.Size()[across]);
        gap = spacing;
    });
    return content;
}

void LayoutGroup::PlaceChildren(Vec2 content) const {
    // Worked out from the top left with y down, the way that both directions run.
    const int along = MainAxis();
    const Vec2 room = RectOf(*this).Size() - 2.0f * padding;
    // The share of the spare room that goes before the children; y is turned round because it runs
    // down here.
    const Vec2 share{alignment.x, 1 - alignment.y};
    // In a row 300 wide with a padding of 20, content of 170 leaves 90 of the 260 spare; centred,
    // the first child starts at 20 + 45 = 65. Content longer than the room gives a negative share
    // and sticks out.
    float next = (padding + (room - content) * share)[along];
    ForEachChildRect(GetObject(), [&](RectTransform& child) {
        // The size is read before the anchors change, since it may depend on them. With both
        // anchors on one point, the size delta is the size itself.
        const Vec2 size = child.Size();
        Vec2 corner = padding + (room - size) * share;
        corner[along] = next;
        next += size[along] + spacing;
        child.SetAnchorMin(Anchor::TopLeft);
        child.SetAnchorMax(Anchor::TopLeft);
        child.SetSizeDelta(size);
        // Goes back to y up and from the corner to the pivot. A child of 50 by 30 at corner (65,
        // 20) with a central pivot gets (90, -35).
        child.SetAnchoredPosition(Vec2{corner.x, -corner.y - size.y} + size * child.Pivot());
    });
}

}  // namespace Engine
