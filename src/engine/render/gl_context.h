#pragma once

#include <memory>

namespace Engine {

/// The handles by which a headset runtime finds a GL context.
struct NativeContext {
    enum class Api { Glx, Egl };

    Api api = Api::Egl;
    void* display = nullptr;         ///< `Display*` or `EGLDisplay`.
    void* config = nullptr;          ///< `GLXFBConfig` or `EGLConfig`.
    void* context = nullptr;         ///< `GLXContext` or `EGLContext`.
    unsigned long drawable = 0;      ///< GLX only.
    unsigned visualId = 0;           ///< GLX only.
    void* getProcAddress = nullptr;  ///< EGL only: `eglGetProcAddress`.
};

/// The process's one OpenGL context, used from the main thread. It lives while anyone holds it.
class GlContext {
public:
    /// The open window's context if there is one, else one without any display, made on first use.
    /// Throws, with one clear line, when the machine offers none.
    static std::shared_ptr<GlContext> Acquire();

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    virtual ~GlContext() = default;

    /// Also puts the context back after someone else has changed the current one.
    virtual void MakeCurrent() = 0;
    virtual NativeContext Native() = 0;

protected:
    static constexpr int MajorVersion = 4;
    static constexpr int MinorVersion = 3;

    GlContext() = default;

    static NativeContext CurrentEgl();

    /// Makes `context` the one that `Acquire` gives. Throws if another is alive.
    static void Share(const std::shared_ptr<GlContext>& context);
};

}  // namespace Engine
