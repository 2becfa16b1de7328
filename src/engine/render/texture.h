#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/render/gpu_object.h"
#include "engine/render/picture.h"

namespace Engine {

enum class PixelFormat {
    Rgba,   ///< Four bytes a pixel: sRGB and straight alpha.
    Single  ///< One byte a pixel, as in a distance field.
};

/// A picture that materials and canvases show. It lives in memory and needs no GL context; the
/// renderer copies it over when it is first drawn and again after each change.
class Texture : public Asset {
public:
    bool repeats = false;  ///< Tiles outside 0..1, instead of stretching its edge.
    bool mipmaps = false;  ///< Worth having unless the pixels change every frame.

    /// All zeros: clear black.
    explicit Texture(PixelSize size, PixelFormat format = PixelFormat::Rgba);
    /// With mipmaps.
    explicit Texture(const Picture& picture);

    /// From a PNG or JPEG file.
    static std::shared_ptr<Texture> Decode(const std::filesystem::path& file);

    PixelSize Size() const { return size; }
    PixelFormat Format() const { return format; }

    /// Tightly packed rows, the bottom one first.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// The same bytes to write to. Ask again for every change, so that it is noticed.
    std::span<std::uint8_t> EditPixels();
    /// A new size clears the pixels; the same size changes nothing.
    void Resize(PixelSize newSize);

    Color32 PixelAt(int x, int y) const;

private:
    friend void BindTexture(const Texture& texture, int unit);

    PixelSize size{0};
    PixelFormat format;
    std::vector<std::uint8_t> pixels;
    std::uint32_t revision = 0;
    mutable GpuObject gpu{GpuObject::Kind::Texture};
};

/// A texture that something keeps drawing into: a video player through `Resize` and `EditPixels`,
/// or a camera through `Renderer::Render`. It starts opaque black.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(PixelSize size = {1, 1}) : Texture(size) { Clear(); }

    void Clear(Color color = Colors::Black);
};

}  // namespace Engine
