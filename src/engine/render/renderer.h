#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/resolution.h"
#include "engine/render/texture.h"
#include "engine/scene/service.h"

namespace Engine {

/// Draws the world when asked to, by a window, a headset or a screenshot. It touches GL only then;
/// every call that draws throws when no GL context can be had.
class Renderer final : public Service {
public:
    Resolution resolution;
    bool gizmos = false;  ///< Draw the components' editing aids.

    Renderer();
    ~Renderer() override;

    /// What the window shows, or would: the main camera under the screen's overlays, at the
    /// screen's size and the present resolution.
    Picture Screenshot();

    /// One camera's view at full resolution, without overlays or cover.
    Picture Render(const Camera& camera, PixelSize size);
    /// The same with `samples` a pixel, or as many as the driver offers if that is fewer.
    Picture Render(const Camera& camera, PixelSize size, int samples);
    void Render(const Camera& camera, RenderTexture& target);

    /// Draws a headset's eyes, which share one pass over the scene and one shadow map. Size the
    /// textures and viewports by `resolution`. Without a camera the eyes are black.
    void DrawEyes(const Camera* camera, std::span<const EyeView> eyes);

    /// Draws what `Screenshot` would into the current context's window.
    void DrawScreen(const Camera* camera);

    /// What a view of every layer would cost, shadow map aside. Draws nothing and needs no context.
    RenderStats Measure(const View& view);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Engine
