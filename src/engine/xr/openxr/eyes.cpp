/*
 * Gives the renderer a texture for each eye and hands the finished pair to the runtime as one
 * projection layer. `Acquire` locates the eyes, fits each swapchain to the wanted size and takes
 * an image from it; the caller draws, and `Release` gives the images back and returns the layer
 * for the end of the frame. If `Acquire` returns false it has taken no images, and `Release` must
 * not follow. The layer points into `shown`, so what `Acquire` writes there is what gets
 * submitted.
 */
#include "engine/xr/openxr/eyes.h"

namespace Engine::OpenXr {
namespace {

constexpr auto Stereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;

PixelSize TextureSize(const XrViewConfigurationView& limits, const Resolution& resolution) {
    const PixelSize recommended(limits.recommendedImageRectWidth,
                                limits.recommendedImageRectHeight);
    const PixelSize largest(limits.maxImageRectWidth, limits.maxImageRectHeight);
    // The minimum is taken for width and height apart: 2400 x 2600 under a limit of 2048 x 4096
    // gives 2048 x 2600.
    return glm::min(resolution.EyeTextureSize(recommended), largest);
}

// The angles are signed radians from straight ahead, so an edge at 45 degrees left becomes -1.
// Down comes before up here, the other way round from `XrFovf`.
FieldOfView Tangents(const XrFovf& angles) {
    return {std::tan(angles.angleLeft), std::tan(angles.angleRight), std::tan(angles.angleDown),
            std::tan(angles.angleUp)};
}

}  // namespace

Eyes::Eyes(const Instance& instance, const Session& session)
    : session(session), format(EyeFormat(session.Handle())) {
    limits = Enumerate("xrEnumerateViewConfigurationViews",
                       XrViewConfigurationView{XR_TYPE_VIEW_CONFIGURATION_VIEW}, [&](auto... to) {
                           return xrEnumerateViewConfigurationViews(
                               instance.Handle(), instance.System(), Stereo, to...);
                       });
    // `Acquire` indexes `limits` by eye and relies on this count.
    if (limits.size() != Count) throw Error("the headset does not have two eyes");
    // Holds the address of this object's `shown`, so a copied or moved `Eyes` would still point at
    // the old one's views.
    layer = {
        XR_TYPE_COMPOSITION_LAYER_PROJECTION, nullptr, 0, session.Stage(), Count, shown.data()};
}

bool Eyes::Acquire(XrTime time, const Resolution& resolution, Views& views) {
    const XrViewLocateInfo info{XR_TYPE_VIEW_LOCATE_INFO, nullptr, Stereo, time, session.Stage()};
    XrViewState known{XR_TYPE_VIEW_STATE};
    std::array<XrView, Count> found{{{XR_TYPE_VIEW}, {XR_TYPE_VIEW}}};
    std::uint32_t count = 0;
    Check(xrLocateViews(session.Handle(), &info, &known, Count, &count, found.data()),
          "xrLocateViews");
    if ((known.viewStateFlags & XR_VIEW_STATE_ORIENTATION_VALID_BIT) == 0) return false;

    for (std::size_t eye = 0; eye < Count; ++eye) {
        Chain& chain = chains[eye];
        Resize(chain, TextureSize(limits[eye], resolution));
        // Goes to both the runtime and the renderer, which must agree on the part of the texture
        // that is filled.
        const PixelSize viewport = resolution.ViewportSize(chain.size);

        // Without a position the eye stays where it was, and the view still turns with the head.
        XrPosef pose = found[eye].pose;
        if ((known.viewStateFlags & XR_VIEW_STATE_POSITION_VALID_BIT) == 0) {
            // Has to be read before `shown[eye]` is overwritten below.
            pose.position = shown[eye].pose.position;
        }
        shown[eye] = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW,
                      nullptr,
                      pose,
                      found[eye].fov,
                      {chain.handle.get(), {{0, 0}, {viewport.x, viewport.y}}, 0}};
        views[eye] = {{FromOpenXr(pose), Tangents(found[eye].fov)}, TakeTexture(chain), viewport};
    }
    return true;
}

const XrCompositionLayerBaseHeader* Eyes::Release() {
    const XrSwapchainImageReleaseInfo info{XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO};
    for (const Chain& chain : chains) {
        Check(xrReleaseSwapchainImage(chain.handle.get(), &info), "xrReleaseSwapchainImage");
    }
    return reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer);
}

void Eyes::Resize(Chain& chain, PixelSize size) const {
    if (chain.size == size) return;
    const XrSwapchainCreateInfo info{
        .type = XR_TYPE_SWAPCHAIN_CREATE_INFO,
        .usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT |
                      XR_SWAPCHAIN_USAGE_TRANSFER_SRC_BIT | XR_SWAPCHAIN_USAGE_TRANSFER_DST_BIT,
        .format = format,
        .sampleCount = 1,
        .width = static_cast<std::uint32_t>(size.x),
        .height = static_cast<std::uint32_t>(size.y),
        .faceCount = 1,
        .arraySize = 1,
        .mipCount = 1,
    };
    // The new swapchain is made before `reset` destroys the old one. The textures belong to the
    // swapchain, so their list must be fetched again with it.
    chain.handle.reset(
        Make<XrSwapchain>("xrCreateSwapchain", xrCreateSwapchain, session.Handle(), &info));
    chain.size = size;
    chain.textures = SwapchainTextures(chain.handle.get());
}

unsigned Eyes::TakeTexture(const Chain& chain) {
    const XrSwapchainImageAcquireInfo acquire{XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO};
    const auto index = Make<std::uint32_t>("xrAcquireSwapchainImage", xrAcquireSwapchainImage,
                                           chain.handle.get(), &acquire);
    const XrSwapchainImageWaitInfo wait{XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO, nullptr,
                                        XR_INFINITE_DURATION};
    // An acquired image may still be in use by the compositor. It must not be drawn to until this
    // wait, which has no time limit, is over.
    Check(xrWaitSwapchainImage(chain.handle.get(), &wait), "xrWaitSwapchainImage");
    return chain.textures.at(index);
}

}  // namespace Engine::OpenXr
