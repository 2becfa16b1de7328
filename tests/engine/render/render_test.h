#pragma once

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace Testing {

/// A world with a camera at the origin that looks along +z at a black background.
class RenderTest : public WorldTest {
protected:
    RenderTest() {
        camera.clearMode = Engine::ClearMode::SolidColor;
        camera.backgroundColor = Engine::Colors::Black;
    }

    Engine::Picture Render(Engine::PixelSize size = {96, 64}) {
        return Engine::Use<Engine::Renderer>().Render(camera, size);
    }

    /// Pixels that are not the background's black.
    static bool Lit(Engine::Color32 pixel) { return pixel.r + pixel.g + pixel.b > 24; }

    /// The centre of the pixels that `keep` accepts, in 0..1 of the picture from its bottom left,
    /// or -1 when there are none.
    template <typename Keep>
    static Engine::Vec2 CentreOf(const Engine::Picture& picture, Keep keep) {
        Engine::Vec2 sum{0};
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (!keep(picture.At(x, y))) continue;
                sum += Engine::Vec2{x + 0.5f, y + 0.5f};
                ++count;
            }
        }
        return count == 0 ? Engine::Vec2{-1} : sum / float(count) / Engine::Vec2{picture.size};
    }

    Engine::Camera& camera = Spawn<Engine::Camera>();
};

}  // namespace Testing
