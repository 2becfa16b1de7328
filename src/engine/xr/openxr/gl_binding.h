#pragma once

#include "engine/render/gl_context.h"
#include "engine/xr/openxr/instance.h"

/// Where OpenXR meets OpenGL.
namespace Engine::OpenXr {

/// A session on the context, through GLX or EGL.
XrSession CreateSession(const Instance& instance, GlContext& context);

/// The GL textures of a swapchain, by image index.
std::vector<unsigned> SwapchainTextures(XrSwapchain swapchain);

/// The sRGB format that eye textures have. Throws if the runtime lacks it.
std::int64_t EyeFormat(XrSession session);

/// A runtime may leave another context current, and errors of its own behind.
void RestoreContext(GlContext& context);

}  // namespace Engine::OpenXr
