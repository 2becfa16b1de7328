/*
 * Keeps a texture's pixels in memory and counts their changes in `revision`, which rises whenever
 * the bytes are reallocated or asked for to write.
 */
#include "engine/render/texture.h"

#include <cstring>

namespace Engine {
namespace {

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? sizeof(Color32) : 1;
}

}  // namespace

Texture::Texture(PixelSize size, PixelFormat format) : format(format) { Resize(size); }

Texture::Texture(const Picture& picture) : Texture(picture.size) {
    // The smaller count guards both buffers: an empty picture still makes a texture of 1 x 1,
    // which then stays zero.
    std::memcpy(pixels.data(), picture.pixels.data(),
                std::min(pixels.size(), picture.pixels.size() * sizeof(Color32)));
    mipmaps = true;
}

std::shared_ptr<Texture> Texture::Decode(const std::filesystem::path& file) {
    return std::make_shared<Texture>(ReadPicture(file));
}

std::span<std::uint8_t> Texture::EditPixels() {
    // Counts when the span is handed out, not when it is written to. A later `Resize` to another
    // size may leave that span dangling.
    ++revision;
    return pixels;
}

void Texture::Resize(PixelSize newSize) {
    // At least 1 x 1, which also differs from the initial size of 0, so the constructor always
    // allocates.
    newSize = glm::max(newSize, 1);
    if (newSize == size) return;
    size = newSize;
    pixels.assign(static_cast<std::size_t>(size.x) * size.y * BytesPerPixel(format), 0);
    ++revision;
}

Color32 Texture::PixelAt(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((y * size.x + x) * BytesPerPixel(format));
    // The one byte fills red, green and blue; alpha keeps its default of 255.
    if (format == PixelFormat::Single) return {*pixel, *pixel, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void RenderTexture::Clear(Color color) {
    const Color32 pixel = Color32::From(color);
    const std::span<std::uint8_t> bytes = EditPixels();
    // Steps of four bytes fit exactly, as a `RenderTexture` is always `Rgba`.
    for (std::size_t at = 0; at < bytes.size(); at += sizeof pixel)
        std::memcpy(&bytes[at], &pixel, sizeof pixel);
}

}  // namespace Engine
