#pragma once

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "support/world_test.h"

namespace Testing {

/// A world with a camera at the origin that looks along +z at a black background.
class RenderTest : public WorldTest {
protected:
    RenderTest() {
        camera.clearMode = Engine::ClearMode::SolidColor;
        camera.backgroundColor = Engine::Colors::Black;
    }

    /// An unlit square facing the camera.
    static Engine::Object& AddSquare(Engine::Vec3 centre, float size, Engine::Color color) {
        Engine::Object& square = Engine::CreateObject("Square");
        square.SetLocalPosition(centre);
        square.SetLocalScale(size);
        AddMesh(square, Engine::Primitives::Quad(), Engine::Material::Unlit(color));
        return square;
    }

    /// What the main camera shows on a screen of that size.
    static Engine::Picture Screenshot(Engine::PixelSize size = {96, 64}) {
        Engine::Use<Engine::Screen>().size = size;
        return Engine::Use<Engine::Renderer>().Screenshot();
    }

    /// The pixel at which the main camera shows a point.
    static Engine::Color32 PixelAt(const Engine::Picture& picture, Engine::Vec3 world) {
        const Engine::Vec3 at = Engine::Camera::Main()->WorldToScreenPoint(world);
        return picture.At(int(at.x), int(at.y));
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
