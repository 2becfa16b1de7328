#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "support/world_test.h"

namespace Testing {

/// A world with a 400 by 300 canvas at its origin, one metre a unit, and a pointer for it.
class CanvasTest : public WorldTest {
protected:
    CanvasTest() { RectOf(root).SetSizeDelta({400, 300}); }

    /// A child with a T in a rectangle, placed from the parent's centre.
    template <typename T = Engine::Image>
    static T& Add(Engine::Object& parent, Engine::Vec2 position, Engine::Vec2 size) {
        Engine::Object& child = parent.AddChild("Element");
        RectOf(child).Place(Engine::Anchor::Center, position, size);
        return child.AddComponent<T>();
    }

    void Point(Engine::Vec2 at, bool pressed = false) { pointer.Feed(&canvas, {at, 0}, pressed); }

    Engine::Object& root = Engine::CreateObject("Canvas");
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    Engine::Pointer pointer{1};
};

}  // namespace Testing
