#pragma once

#include <algorithm>
#include <span>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace Engine {

class Object;

/// Holds only for the call that it is passed to. Only a pointer's primary button presses.
struct PointerEvent {
    int pointerId = 0;
    /// Pixels on a screen canvas; on a canvas in the world, its own units from its pivot. Off every
    /// canvas it stays where it last was.
    Vec2 position{0};
    /// The object under the pointer, then its ancestors.
    std::span<const Ref<Object>> hovered;

    bool Hovers(const Object& object) const {
        return std::ranges::any_of(hovered, [&](const auto& one) { return one == &object; });
    }
};

/// For a component. Every object under a pointer hears these, the ancestors too.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

/// For a component. A press goes to the nearest object at or above the target that has one. The
/// same object hears the release wherever it happens, and then a click if that was over it.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// For a component. The nearest one at or above a press hears every move until the release.
class DragHandler {
public:
    virtual void OnDrag(const PointerEvent&) = 0;

protected:
    ~DragHandler() = default;
};

}  // namespace Engine
