/*
 * Keeps a multisampled framebuffer to draw into and copies the result to the window, a texture or
 * memory. Begin binds it and grows its buffers when a side is too small. The ways out all pass
 * through CopyTo, which merges the samples at equal size and then stretches. `drawn` is the part
 * in use, at the lower left of buffers that are `capacity` large, and the copies read just that
 * part.
 */
#include "engine/render/gl/scene_target.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

/// Gives the bound framebuffer a buffer of its own.
void Attach(GLenum attachment, GpuObject& buffer, GLenum format, PixelSize size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void Blit(GLuint from, PixelSize fromSize, GLuint to, PixelSize toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void SceneTarget::SetSamples(int wanted) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The inner maximum keeps the range valid even if the query yields less than 1.
    const int chosen = std::clamp(wanted, 1, std::max(most, 1));
    if (chosen == samples) return;
    samples = chosen;
    // The buffers are made again at the next size asked for.
    capacity = PixelSize{0};
}

void SceneTarget::Begin(PixelSize size) {
    drawn = size;
    if (drawn.x > capacity.x || drawn.y > capacity.y) Grow();
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Name());
    glViewport(0, 0, drawn.x, drawn.y);
}

void SceneTarget::Grow() {
    // Each side grows on its own: 1000 x 1200 after 1920 x 1080 gives 1920 x 1200.
    const PixelSize size = glm::max(drawn, capacity);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (std::max(size.x, size.y) <= largest) {
        glBindFramebuffer(GL_FRAMEBUFFER, resolved.Name());
        Attach(GL_COLOR_ATTACHMENT0, resolvedColor, GL_RGBA8, size, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Name());
        Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
        Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT32F, size, samples);
        // The multisampled framebuffer is still the bound one, so it is what gets checked. A
        // capacity of zero makes the next Begin try again.
        capacity = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE
                       ? size
                       : PixelSize{0};
    }
    // This also catches a size above the driver's limit: a side of `drawn` exceeds `capacity`
    // whenever Grow runs, so an unchanged capacity differs from `size`.
    if (capacity != size) {
        throw std::runtime_error{
            fmt::format("The graphics driver cannot draw {} x {} pixels", drawn.x, drawn.y)};
    }
}

void SceneTarget::CopyTo(GLuint framebuffer, PixelSize size) {
    // GL cannot stretch while it merges samples, hence the stop at `resolved`.
    Blit(multisampled.Name(), drawn, resolved.Name(), drawn);
    Blit(resolved.Name(), drawn, framebuffer, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void SceneTarget::CopyToWindow(PixelSize size) { CopyTo(0, size); }

void SceneTarget::CopyToTexture(GLuint texture, PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    CopyTo(destination.Name(), size);
    // CopyTo has left `destination` bound, so this lets go of the caller's texture.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

Picture SceneTarget::Read(PixelSize size) {
    GpuObject buffer{GpuObject::Kind::Renderbuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, destination.Name());
    Attach(GL_COLOR_ATTACHMENT0, buffer, GL_RGBA8, size, 0);
    CopyTo(destination.Name(), size);
    Picture picture{size, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
    // Reads from `destination`, which CopyTo has left bound. Rows come from the bottom up.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Detached while `buffer` still exists, since it ends with this call.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
    return picture;
}

}  // namespace Engine
