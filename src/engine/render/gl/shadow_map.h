#pragma once

#include "engine/render/gl/programs.h"
#include "engine/render/shadow_layout.h"

namespace Engine {

/// The sun's depth maps, one layer a cascade.
class ShadowMap {
public:
    ShadowMap();

    /// Redraws the layers in which something has moved, and leaves the map bound to its unit.
    void Update(const ShadowLayout& layout, const DrawList& list, Programs& programs);

private:
    GpuObject texture{GpuObject::Kind::Texture};
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject instances{GpuObject::Kind::Buffer};
    DrawPlan plan;
    std::array<std::size_t, ShadowLayout::Cascades> drawn{};  ///< A hash of what each layer shows.
};

}  // namespace Engine
