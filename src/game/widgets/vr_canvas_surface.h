#pragma once

#include "engine/ui/rect_transform.h"

namespace Game {

/// Keeps its object, a unit box below a canvas, covering that canvas whatever its size and pivot.
class VRCanvasSurface final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> canvasRt;

    /// Makes `surface`, a unit box that is a child of the canvas, cover it now.
    static void Cover(const Engine::RectTransform& canvas, Engine::Object& surface) {
        constexpr float Depth = 10;
        const Engine::Vec2 size = canvas.SizeDelta();
        surface.SetLocalScale({size, Depth});
        surface.SetLocalPosition({size * (0.5f - canvas.Pivot()), 0});
    }

private:
    void Update() override {
        if (canvasRt) Cover(*canvasRt, GetObject());
    }
};

}  // namespace Game
