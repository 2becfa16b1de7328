/*
 * Ties an OpenXR session to the program's OpenGL context. `CreateSession` makes the context
 * current, asks the runtime what it requires, and hands over either a GLX or an EGL binding. The
 * other functions then serve the eye swapchains: one picks their format, one lists their GL
 * textures, and `RestoreContext` puts the GL state back in order after calls into the runtime.
 */
#include "engine/xr/openxr/gl_binding.h"

#include <epoxy/egl.h>
#include <epoxy/glx.h>

#define XR_USE_GRAPHICS_API_OPENGL
#define XR_USE_PLATFORM_XLIB
#define XR_USE_PLATFORM_EGL
#include <openxr/openxr_platform.h>

namespace Engine::OpenXr {
namespace {

/// A runtime refuses a session to a program that has not asked for its requirements.
void CheckRequirements(const Instance& instance) {
    constexpr const char* Call = "xrGetOpenGLGraphicsRequirementsKHR";
    XrGraphicsRequirementsOpenGLKHR needed{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
    const auto ask = instance.Load<PFN_xrGetOpenGLGraphicsRequirementsKHR>(Call);
    Check(ask(instance.Handle(), instance.System(), &needed), Call);

    // epoxy gives ten times the major version plus the minor, so 46 splits into 4 and 6. The patch
    // number is zeroed on both sides, as GL has none to compare.
    const auto [major, minor] = std::div(epoxy_gl_version(), 10);
    const XrVersion least = needed.minApiVersionSupported;
    if (XR_MAKE_VERSION(major, minor, 0) <
        XR_MAKE_VERSION(XR_VERSION_MAJOR(least), XR_VERSION_MINOR(least), 0)) {
        throw Error("the OpenXR runtime needs a newer OpenGL");
    }
}

}  // namespace

XrSession CreateSession(const Instance& instance, GlContext& context) {
    const NativeContext native = context.Native();
    const bool throughGlx = native.api == NativeContext::Api::Glx;
    // Only the EGL way depends on an optional extension. A GLX context goes on without it.
    if (!throughGlx && !instance.Has(Instance::EglExtension)) {
        throw Error("the OpenXR runtime needs an X display");
    }
    // `epoxy_gl_version` reads the current context, so this has to come before the check.
    context.MakeCurrent();
    CheckRequirements(instance);

    const XrGraphicsBindingOpenGLXlibKHR glx{
        .type = XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR,
        .xDisplay = static_cast<Display*>(native.display),
        .visualid = native.visualId,
        .glxFBConfig = static_cast<GLXFBConfig>(native.config),
        .glxDrawable = native.drawable,
        .glxContext = static_cast<GLXContext>(native.context),
    };
    const XrGraphicsBindingEGLMNDX egl{
        .type = XR_TYPE_GRAPHICS_BINDING_EGL_MNDX,
        .getProcAddress = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(native.getProcAddress),
        .display = native.display,
        .config = native.config,
        .context = native.context,
    };
    // The session takes one binding through its `next` pointer. Both are locals of this function,
    // so the chosen one outlives the call below.
    const void* binding = throughGlx ? static_cast<const void*>(&glx) : &egl;
    const XrSessionCreateInfo info{XR_TYPE_SESSION_CREATE_INFO, binding, 0, instance.System()};
    return Make<XrSession>("xrCreateSession", xrCreateSession, instance.Handle(), &info);
}

std::vector<unsigned> SwapchainTextures(XrSwapchain swapchain) {
    const auto list = [&](std::uint32_t capacity, std::uint32_t* count, auto* images) {
        return xrEnumerateSwapchainImages(swapchain, capacity, count,
                                          reinterpret_cast<XrSwapchainImageBaseHeader*>(images));
    };
    // Each element must carry its type before the runtime fills it in, so `Enumerate` copies this
    // one into every slot.
    const XrSwapchainImageOpenGLKHR blank{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR};
    std::vector<unsigned> textures;
    for (const auto& image : Enumerate("xrEnumerateSwapchainImages", blank, list)) {
        textures.push_back(image.image);
    }
    return textures;
}

std::int64_t EyeFormat(XrSession session) {
    const auto formats = Enumerate("xrEnumerateSwapchainFormats", std::int64_t{}, [&](auto... to) {
        return xrEnumerateSwapchainFormats(session, to...);
    });
    if (std::ranges::count(formats, GL_SRGB8_ALPHA8) == 0) {
        throw Error("the OpenXR runtime offers no sRGB pictures");
    }
    return GL_SRGB8_ALPHA8;
}

void RestoreContext(GlContext& context) {
    // A lost context reports its error for ever.
    constexpr int MostErrors = 16;
    context.MakeCurrent();
    // Each `glGetError` call clears one error. The loop ends at the first clean answer, or after
    // 16.
    for (int drained = 0; drained < MostErrors && glGetError() != GL_NO_ERROR;) ++drained;
}

}  // namespace Engine::OpenXr
