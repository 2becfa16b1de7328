#pragma once

#include <array>

#include "engine/render/resolution.h"
#include "engine/render/view.h"
#include "engine/xr/openxr/session.h"

namespace Engine::OpenXr {

/// A swapchain for each eye, and the layer that shows them. A frame is `Acquire`, drawing,
/// `Release`.
class Eyes {
public:
    static constexpr std::size_t Count = 2;
    using Views = std::array<EyeView, Count>;

    Eyes(const Instance& instance, const Session& session);

    /// Finds the eyes and takes a texture for each, of the size that `resolution` asks for. Their
    /// poses are in tracking space. False, with nothing taken, while the head's turn is unknown.
    bool Acquire(XrTime time, const Resolution& resolution, Views& views);

    /// Gives the textures back. The layer is for xrEndFrame.
    const XrCompositionLayerBaseHeader* Release();

private:
    struct Chain {
        Owned<XrSwapchain, xrDestroySwapchain> handle;
        PixelSize size{0};
        std::vector<unsigned> textures;
    };

    void Resize(Chain& chain, PixelSize size) const;
    static unsigned TakeTexture(const Chain& chain);

    const Session& session;
    std::int64_t format;
    std::vector<XrViewConfigurationView> limits;
    std::array<Chain, Count> chains;
    std::array<XrCompositionLayerProjectionView, Count> shown{};
    XrCompositionLayerProjection layer{};
};

}  // namespace Engine::OpenXr
