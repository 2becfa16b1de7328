#pragma once

#include "engine/interaction/pointable_canvas.h"
#include "engine/interaction/poke_interactor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/widgets/vr_canvas_surface.h"
#include "support/user_test.h"

namespace Testing {

/// A 400 by 300 canvas, a millimetre a unit, 0.4 m ahead of a user who can point at it with a
/// pointer and poke it with the right index finger.
class CanvasWidgetTest : public UserTest {
protected:
    static constexpr Vec3 CanvasPlace{0, 1.5f, 0.4f};
    static constexpr float MetresPerUnit = 0.001f;

    CanvasWidgetTest() {
        root.SetPosition(CanvasPlace);
        root.SetLocalScale(MetresPerUnit);
        RectOf(root).SetSizeDelta({400, 300});
        Object& surface = root.AddChild("Surface");
        surface.AddComponent<Game::VRCanvasSurface>().canvasRt = RectOf(root);
        MakeCanvasPointable(root, surface);
        ForHand<PokeInteractor>(HandSide::Right);
    }

    /// A child of the canvas, centred on a point of it.
    template <typename T>
    T& Add(Vec2 position, Vec2 size) {
        Object& child = root.AddChild("Element");
        RectOf(child).Place(Anchor::Center, position, size);
        child.AddComponent<Image>();
        return child.AddComponent<T>();
    }

    /// A ray-like pointer at a point of the canvas, in canvas units from its centre.
    void Point(Vec2 at, bool pressed = false) {
        pointer.Feed(&canvas, root.TransformPoint({at, 0}), pressed);
    }

    /// Pokes a point of the canvas with a bare pointing hand, calling `frame` each frame.
    template <typename Frame>
    void Poke(Vec2 at, Frame frame) {
        user.mode = InputMode::Hands;
        user.Hand(HandSide::Right).shape = HandShape::Point;
        const Vec3 point = root.TransformPoint({at, 0});
        user.Reach(HandSide::Right, At(point), Axis::Forward);
        for (int i = 0; i < 72; ++i) {
            Step();
            frame();
        }
    }

    Object& root = CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    Pointer pointer{1};
};

}  // namespace Testing
