#pragma once

#include <memory>
#include <string>

#include "engine/scene/service.h"

namespace Engine {

class Camera;
class WindowContext;

/// The desktop window. Once open it feeds `Input` and `Screen`, shows the world at the end of each
/// frame, and asks the world to quit when it is closed.
class Window final : public Service {
public:
    /// While a headset sets the pace, the window waits for nothing and shows only every few frames.
    bool mirrorsHeadset = false;
    /// Shown in place of the main camera while it mirrors a headset.
    Ref<Camera> spectator;

    /// Opens at the size of `Screen`, before anything has been drawn. Throws, with one clear line,
    /// when there is no display or no OpenGL.
    void Open(const std::string& title);
    bool IsOpen() const { return context != nullptr; }

    void Run(Phase phase) override;

private:
    void TakeEvents();
    void Present();

    std::shared_ptr<WindowContext> context;
};

}  // namespace Engine
