/*
 * Gives the program swapchains made of GL textures and lets the runtime read back what was drawn.
 * Images go round in a ring: acquiring takes the next index into a queue, waiting marks the oldest
 * held image, and releasing takes it off and remembers it in `released`, from which
 * Swapchain::Read fetches the pixels. Creating, acquiring, waiting and releasing need the
 * session's GL context to be current, which Usable checks. Since that context is the program's,
 * KeptInteger restores the bindings and pixel settings changed on the way.
 */
#include "swapchain.h"

#include <epoxy/gl.h>

#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace TestXr {
namespace {

// Both the list offered to the program and the test in CreateSwapchain, so the two cannot drift
// apart.
constexpr std::array<std::int64_t, 2> Formats{GL_SRGB8_ALPHA8, GL_RGBA8};
constexpr std::uint32_t ImageCount = 3;

/// Puts back a piece of GL state that the runtime borrows from the program's context.
class KeptInteger {
public:
    // `name` is what glGetIntegerv reads and `target` what `restore` takes. For a texture these
    // differ, GL_TEXTURE_BINDING_2D and GL_TEXTURE_2D; for a pixel setting they are the same.
    KeptInteger(GLenum name, void (*restore)(GLenum, GLint), GLenum target)
        : restore(restore), target(target) {
        glGetIntegerv(name, &value);
    }
    // A copy would restore the value a second time, perhaps over a later change.
    KeptInteger(const KeptInteger&) = delete;
    KeptInteger& operator=(const KeptInteger&) = delete;
    ~KeptInteger() { restore(target, value); }

private:
    void (*restore)(GLenum, GLint);
    GLenum target;
    GLint value = 0;
};

// The three functions below share one signature so that KeptInteger can hold any of them;
// glGetIntegerv gives names as signed numbers, hence the casts.
void BindTexture(GLenum target, GLint texture) {
    glBindTexture(target, static_cast<GLuint>(texture));
}
void BindBuffer(GLenum target, GLint buffer) { glBindBuffer(target, static_cast<GLuint>(buffer)); }
void PixelStore(GLenum name, GLint value) { glPixelStorei(name, value); }

// A null session is passed over without a Fault, since LiveSession has kept that breach already.
// Loss is tested before the context, so a program that has let go of its context after a loss is
// told of the loss and not blamed.
XrResult Usable(Session* session, const char* call) {
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!session->ContextCurrent()) {
        return Fault(XR_ERROR_GRAPHICS_DEVICE_INVALID,
                     std::string(call) + " without the session's GL context current");
    }
    return XR_SUCCESS;
}

XrResult EnumerateSwapchainFormats(XrSession handle, std::uint32_t capacity, std::uint32_t* count,
                                   std::int64_t* formats) {
    if (!LiveSession(handle)) return XR_ERROR_HANDLE_INVALID;
    return List(capacity, count, formats, std::span<const std::int64_t>(Formats));
}

XrResult CreateSwapchain(XrSession handle, const XrSwapchainCreateInfo* info, XrSwapchain* made) {
    Session* session = LiveSession(handle);
    if (const XrResult usable = Usable(session, "xrCreateSwapchain"); XR_FAILED(usable)) {
        return usable;
    }
    if (!Typed(info, XR_TYPE_SWAPCHAIN_CREATE_INFO) || !made) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateSwapchain: a malformed request");
    }
    if (std::ranges::count(Formats, info->format) == 0) {
        return Fault(XR_ERROR_SWAPCHAIN_FORMAT_UNSUPPORTED,
                     "xrCreateSwapchain: a format not offered");
    }
    // Twice an eye in each direction: with an eye of 1000 by 800, a swapchain may be up to 2000 by
    // 1600.
    const XrExtent2Di largest{Global().device.eyeSize.width * 2,
                              Global().device.eyeSize.height * 2};
    if (info->width == 0 || info->height == 0 ||
        info->width > static_cast<std::uint32_t>(largest.width) ||
        info->height > static_cast<std::uint32_t>(largest.height) || info->sampleCount != 1 ||
        info->faceCount != 1 || info->arraySize != 1 || info->mipCount != 1) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateSwapchain: a size beyond the limits");
    }
    auto chain = std::make_unique<Swapchain>();
    chain->session = session;
    chain->format = info->format;
    chain->size = {static_cast<std::int32_t>(info->width), static_cast<std::int32_t>(info->height)};
    chain->textures.resize(ImageCount);
    // Must be made before the loop binds the new textures; it puts the program's binding back when
    // the function returns.
    const KeptInteger bound(GL_TEXTURE_BINDING_2D, BindTexture, GL_TEXTURE_2D);
    glGenTextures(ImageCount, chain->textures.data());
    for (const unsigned texture : chain->textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // Storage of one level, in keeping with the mipCount of 1 demanded above. Its size and
        // format can no longer change, so the program can draw into the texture but not reallocate
        // it.
        glTexStorage2D(GL_TEXTURE_2D, 1, static_cast<GLenum>(info->format), chain->size.width,
                       chain->size.height);
    }
    *made = HandleOf<XrSwapchain>(chain.release());
    return XR_SUCCESS;
}

XrResult DestroySwapchain(XrSwapchain handle) {
    Swapchain* chain = Find<Swapchain>(handle);
    if (!chain) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroySwapchain: no such swapchain");
    // The textures die with the context if it is not there to delete them in.
    if (chain->session->ContextCurrent()) {
        glDeleteTextures(static_cast<GLsizei>(chain->textures.size()), chain->textures.data());
    } else {
        // The breach is kept but its result is not returned: the swapchain is destroyed all the
        // same and the call succeeds.
        Fault(XR_ERROR_GRAPHICS_DEVICE_INVALID,
              "xrDestroySwapchain without the session's GL context current");
    }
    delete chain;
    return XR_SUCCESS;
}

XrResult EnumerateSwapchainImages(XrSwapchain handle, std::uint32_t capacity, std::uint32_t* count,
                                  XrSwapchainImageBaseHeader* images) {
    Swapchain* chain = Find<Swapchain>(handle);
    if (!chain) return Fault(XR_ERROR_HANDLE_INVALID, "xrEnumerateSwapchainImages");
    std::vector<XrSwapchainImageOpenGLKHR> found;
    for (const unsigned texture : chain->textures) {
        found.push_back({XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR, nullptr, texture});
    }
    // The base header is smaller than the GL structure, so the array has to be indexed by the real
    // type to step from one image to the next.
    auto* wanted = reinterpret_cast<XrSwapchainImageOpenGLKHR*>(images);
    for (std::uint32_t i = 0; i < capacity && wanted; ++i) {
        // Checked while the program's own values are still there, as List overwrites the whole
        // structures, type included.
        if (!Typed(&wanted[i], XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR)) {
            return Fault(XR_ERROR_VALIDATION_FAILURE, "xrEnumerateSwapchainImages: not GL images");
        }
    }
    return List(capacity, count, wanted, std::span<const XrSwapchainImageOpenGLKHR>(found));
}

XrResult AcquireSwapchainImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo* info,
                               std::uint32_t* index) {
    Swapchain* chain = Find<Swapchain>(handle);
    if (!chain) return Fault(XR_ERROR_HANDLE_INVALID, "xrAcquireSwapchainImage");
    if (const XrResult usable = Usable(chain->session, "xrAcquireSwapchainImage");
        XR_FAILED(usable)) {
        return usable;
    }
    // The info may be null here and in the release, but if it is given its type must be right;
    // waiting demands one, for its timeout.
    if ((info && !Typed(info, XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO)) || !index) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrAcquireSwapchainImage: a malformed request");
    }
    // Acquiring several images before releasing any is allowed, up to all of them. With three
    // textures the fourth acquire in a row fails.
    if (chain->acquired.size() == chain->textures.size()) {
        return Fault(XR_ERROR_CALL_ORDER_INVALID, "xrAcquireSwapchainImage: every image is held");
    }
    *index = chain->next;
    // Goes round as 0, 1, 2, 0. Releases come in the order of the acquires, so while any image is
    // free the next index is a free one.
    chain->next = (chain->next + 1) % chain->textures.size();
    chain->acquired.push_back(*index);
    return XR_SUCCESS;
}

XrResult WaitSwapchainImage(XrSwapchain handle, const XrSwapchainImageWaitInfo* info) {
    Swapchain* chain = Find<Swapchain>(handle);
    if (!chain) return Fault(XR_ERROR_HANDLE_INVALID, "xrWaitSwapchainImage");
    if (const XrResult usable = Usable(chain->session, "xrWaitSwapchainImage"); XR_FAILED(usable)) {
        return usable;
    }
    if (!Typed(info, XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO) || info->timeout <= 0) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrWaitSwapchainImage: a malformed request");
    }
    // One wait covers one image, the oldest held, so a second wait is refused until that image has
    // been released.
    if (chain->acquired.empty() || chain->waited) {
        return Fault(XR_ERROR_CALL_ORDER_INVALID, "xrWaitSwapchainImage without an acquired image");
    }
    // Nothing is really waited for; the mark is what allows the release.
    chain->waited = true;
    return XR_SUCCESS;
}

XrResult ReleaseSwapchainImage(XrSwapchain handle, const XrSwapchainImageReleaseInfo* info) {
    Swapchain* chain = Find<Swapchain>(handle);
    if (!chain) return Fault(XR_ERROR_HANDLE_INVALID, "xrReleaseSwapchainImage");
    if (const XrResult usable = Usable(chain->session, "xrReleaseSwapchainImage");
        XR_FAILED(usable)) {
        return usable;
    }
    if (info && !Typed(info, XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrReleaseSwapchainImage: a malformed request");
    }
    // A waited mark also proves that the queue is not empty: it is set only while an image is
    // held, and the release that removes an image clears it. That makes front() below valid.
    if (!chain->waited) {
        return Fault(XR_ERROR_CALL_ORDER_INVALID, "xrReleaseSwapchainImage of an unwaited image");
    }
    // Remembered before the pop, as Read takes the picture from this image.
    chain->released = static_cast<int>(chain->acquired.front());
    chain->acquired.pop_front();
    chain->waited = false;
    return XR_SUCCESS;
}

const std::array Calls{
    TEST_XR_CALL(EnumerateSwapchainFormats), TEST_XR_CALL(CreateSwapchain),
    TEST_XR_CALL(DestroySwapchain),          TEST_XR_CALL(EnumerateSwapchainImages),
    TEST_XR_CALL(AcquireSwapchainImage),     TEST_XR_CALL(WaitSwapchainImage),
    TEST_XR_CALL(ReleaseSwapchainImage),
};

}  // namespace

// Copies `rect` out of the image released last, as tightly packed RGBA. The context must be
// current, some image must have been released and `rect` must lie within the swapchain, as its
// bounds are not tested here.
Picture Swapchain::Read(const XrRect2Di& rect) const {
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(4 * size.width * size.height));
    {
        // The three are restored in reverse order at the end of this block, before the copying
        // that needs no GL.
        const KeptInteger bound(GL_TEXTURE_BINDING_2D, BindTexture, GL_TEXTURE_2D);
        const KeptInteger buffer(GL_PIXEL_PACK_BUFFER_BINDING, BindBuffer, GL_PIXEL_PACK_BUFFER);
        const KeptInteger alignment(GL_PACK_ALIGNMENT, PixelStore, GL_PACK_ALIGNMENT);
        // With a pixel pack buffer bound, glGetTexImage would take the pointer as an offset into
        // that buffer and not write to `whole`.
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        // Rows must follow each other without padding, as `whole` is sized for that: at an
        // alignment of 8, a row of 3 pixels would take 16 bytes instead of 12.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glBindTexture(GL_TEXTURE_2D, textures.at(static_cast<std::size_t>(released)));
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
    }
    Picture picture{rect.extent.width, rect.extent.height, {}};
    for (int y = 0; y < picture.height; ++y) {
        // Four bytes to a pixel: in an image 100 wide, a rect at (10, 2) starts at byte 4 * (2 *
        // 100 + 10) = 840, and each further row lies 400 bytes on.
        const auto* row = &whole[4 * ((rect.offset.y + y) * size.width + rect.offset.x)];
        picture.rgba.insert(picture.rgba.end(), row, row + 4 * picture.width);
    }
    return picture;
}

std::span<const Call> SwapchainCalls() { return Calls; }

}  // namespace TestXr
