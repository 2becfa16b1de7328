/*
 * Finds or makes the GL context that the process shares. Acquire returns the live context if one
 * has been registered through Share, and otherwise builds a surfaceless EGL one, registers it and
 * makes it current. Only a weak reference is kept here, so the callers' shared pointers decide how
 * long the context lives, and after the last is gone the next Acquire starts afresh.
 */
#include "engine/render/gl_context.h"

#include <stdexcept>
#include <string_view>

#include <epoxy/egl.h>
#include <malloc.h>

#include "engine/render/gpu_object.h"

namespace Engine {
namespace {

std::weak_ptr<GlContext> shared;

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error{"Nothing can be drawn, because " + std::string{reason}};
}

/// A context that needs no display and has no window.
class SurfacelessContext final : public GlContext {
public:
    SurfacelessContext() {
        if (!epoxy_has_egl() ||
            !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
            Fail("this machine has no EGL driver that works without a display");
        // The display is never terminated: it is the process's, and Mesa leaks in doing so.
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        // The pbuffer bit replaces EGL's default demand for window support, which a surfaceless
        // display does not offer.
        const EGLint wanted[]{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                              EGL_OPENGL_BIT, EGL_NONE};
        const EGLint version[]{EGL_CONTEXT_MAJOR_VERSION, MajorVersion, EGL_CONTEXT_MINOR_VERSION,
                               MinorVersion, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // Any failed step leaves context at EGL_NO_CONTEXT, so the one test below covers them all.
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API) &&
            eglChooseConfig(display, wanted, &config, 1, &found) && found == 1)
            context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
        if (context == EGL_NO_CONTEXT) Fail("the graphics driver offers no OpenGL 4.3");
    }

    ~SurfacelessContext() override {
        // A context that is still current is only marked for deletion, so it is released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    void MakeCurrent() override {
        if (eglGetCurrentContext() != context)
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }

    NativeContext Native() override {
        MakeCurrent();
        return CurrentEgl();
    }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

std::shared_ptr<GlContext> GlContext::Acquire() {
    std::shared_ptr<GlContext> context = shared.lock();
    if (!context) {
        context = std::make_shared<SurfacelessContext>();
        Share(context);
    }
    context->MakeCurrent();
    return context;
}

NativeContext GlContext::CurrentEgl() {
    NativeContext native{.display = eglGetCurrentDisplay(), .context = eglGetCurrentContext()};
    // The context's own config ID goes into the zero slot, so the search matches that config and
    // no other.
    EGLint wanted[]{EGL_CONFIG_ID, 0, EGL_NONE};
    EGLint found = 0;
    eglQueryContext(native.display, native.context, EGL_CONFIG_ID, &wanted[1]);
    eglChooseConfig(native.display, wanted, &native.config, 1, &found);
    native.getProcAddress = reinterpret_cast<void*>(eglGetProcAddress("eglGetProcAddress"));
    return native;
}

void GlContext::Share(const std::shared_ptr<GlContext>& context) {
    // Acquire gets past this because it calls only after finding no live context.
    if (!shared.expired()) throw std::logic_error{"The window must open before anything is drawn"};
    shared = context;
    GpuObject::StartContext();

    // A software rasteriser frees and takes back megabytes for every draw call. Keeping them in
    // the heap makes it three times as fast.
    constexpr int KeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
    // Blocks under 4 MiB then come from the heap, and up to 32 MiB of free space at its top is
    // kept.
    mallopt(M_MMAP_THRESHOLD, KeptBytes / 8);
}

}  // namespace Engine
