#pragma once

#include "engine/render/gl/bindings.h"

namespace Engine {

/// The anti-aliased picture that a view is drawn into, and the ways out of it. Its memory only
/// grows, so that a changing resolution costs nothing.
class SceneTarget {
public:
    static constexpr int DefaultSamples = 4;

    /// Samples a pixel from the next `Begin` on: as many as asked for, or as the driver offers if
    /// that is fewer. Needs a current context.
    void SetSamples(int wanted);

    /// Directs drawing here. Throws when the driver cannot make a picture of that size.
    void Begin(PixelSize size);

    /// Each of these stretches the finished picture to `size`.
    void CopyToWindow(PixelSize size);
    void CopyToTexture(GLuint texture, PixelSize size);
    Picture Read(PixelSize size);

private:
    void Grow();
    void CopyTo(GLuint framebuffer, PixelSize size);

    PixelSize drawn{0};
    PixelSize capacity{0};
    int samples = DefaultSamples;
    GpuObject multisampled{GpuObject::Kind::Framebuffer};
    GpuObject color{GpuObject::Kind::Renderbuffer};
    GpuObject depth{GpuObject::Kind::Renderbuffer};
    GpuObject resolved{GpuObject::Kind::Framebuffer};
    GpuObject resolvedColor{GpuObject::Kind::Renderbuffer};
    GpuObject destination{GpuObject::Kind::Framebuffer};
};

}  // namespace Engine
