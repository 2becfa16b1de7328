#pragma once

#include <vector>

#include "engine/ui/pointer_event.h"

namespace Engine {

class Canvas;

/// Turns where a mouse, finger or ray points into the events of pointer_event.h. Each source owns
/// one and feeds it every frame. Components that are disabled or switched off hear nothing.
class Pointer {
public:
    /// The mouse is -1 and touches count from 0; other sources take numbers of their own.
    explicit Pointer(int id) : id(id) {}

    /// `canvas` is null while it points at none. The point may lie off the canvas's plane. A press
    /// begins only in the frame that `pressed` turns true.
    void Feed(const Canvas* canvas, Vec3 worldPoint, bool pressed);
    /// Leaves everything and ends a press without a click, as when the source is switched off.
    void Cancel() { Feed(nullptr, Vec3{0}, false); }

    /// The object under it, or null.
    Object* Target() const { return hovered.empty() ? nullptr : hovered.front().Get(); }

private:
    PointerEvent Describe() const { return {id, position, hovered}; }
    void Hover(Object* target);
    void Press();
    void Release();

    int id;
    Vec2 position{0};
    bool held = false;
    Ref<Object> pressTarget;
    Ref<Object> dragTarget;
    std::vector<Ref<Object>> hovered;
    std::vector<Ref<Object>> hoveredBefore;
};

}  // namespace Engine
