#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Lines up the rectangles of its object's active children, which keep their own lengths. It does
/// so whenever one of them comes, goes or changes size. Fill the fields before it is enabled.
class LayoutGroup final : public Component, public LayoutListener {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Row;  ///< A row runs from the left, a column from the top.
    float spacing = 0;
    Vec2 padding{0};
    Vec2 alignment = Anchor::Center;  ///< Where the children go when there is room to spare.
    bool stretchAcross = false;       ///< Children take a row's height, or a column's width.
    bool fitWidth = false;            ///< Its own width follows the children.
    bool fitHeight = false;

    /// Needed only after a change of the fields or of the children's order.
    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void OnRectChanged() override { Arrange(); }
    void OnChildRectChanged() override { Arrange(); }

    int MainAxis() const { return direction == Direction::Row ? 0 : 1; }
    void StretchChildren() const;
    Vec2 ContentSize() const;
    void PlaceChildren(Vec2 content) const;

    bool arranging = false;
};

}  // namespace Engine
