#pragma once

#include <string>

#include <SDL.h>

#include "engine/render/gl_context.h"
#include "engine/render/picture.h"

namespace Engine {

/// A window and its GL context, which have to live and die together.
class WindowContext final : public GlContext {
public:
    /// Makes it the process's context. Throws when there is no display or no OpenGL.
    static std::shared_ptr<WindowContext> Open(const std::string& title, PixelSize size);

    WindowContext() = default;
    ~WindowContext() override;

    SDL_Window* Handle() const { return window; }

    void MakeCurrent() override;
    NativeContext Native() override;

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

}  // namespace Engine
