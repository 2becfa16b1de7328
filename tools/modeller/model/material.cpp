/*
 * Derives new colours from a packed one by taking it apart into channels, changing each as a float
 * and packing the rounded results again. Shade and Mix work on the stored sRGB numbers and return
 * changed copies.
 */
#include "modeller/model/material.h"

#include <cmath>

#include "engine/math/color.h"

namespace Modeller {
namespace {

constexpr int ChannelMax = 255;

int Channel(int rgb, int shift) { return rgb >> shift & ChannelMax; }

int Packed(float red, float green, float blue) {
    // Clamped before packing, so that a value out of range can't spill into a neighbouring
    // channel's bits.
    const auto byte = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, float{ChannelMax})));
    };
    return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

/// Applies `change` to each sRGB channel, in 0..255.
template <typename Change>
int EachChannel(int rgb, Change change) {
    // The shift goes along with the value so that Mix can read the same channel of its other
    // colour.
    return Packed(change(Channel(rgb, 16), 16), change(Channel(rgb, 8), 8),
                  change(Channel(rgb, 0), 0));
}

}  // namespace

Material Material::Shade(float factor) const {
    Material shaded = *this;
    // Above 1 the colour goes toward white, so that a factor of 2 reaches it.
    shaded.rgb = EachChannel(rgb, [&](int channel, int) {
        // A channel of 100 becomes 50 at factor 0.5, and 100 + 155 * 0.5 = 177.5, stored as 178,
        // at 1.5.
        const auto value = static_cast<float>(channel);
        return factor <= 1 ? value * std::max(factor, 0.0f)
                           : value + (ChannelMax - value) * std::min(factor - 1, 1.0f);
    });
    return shaded;
}

// Blends the colour alone; the other fields stay this material's.
Material Material::Mix(Material other, float amount) const {
    Material mixed = *this;
    mixed.rgb = EachChannel(rgb, [&](int channel, int shift) {
        return Engine::Lerp(static_cast<float>(channel),
                            static_cast<float>(Channel(other.rgb, shift)), amount);
    });
    return mixed;
}

Engine::Vec4 Material::Linear() const {
    const Engine::Vec4 light = Engine::Color::FromHex(rgb).Linear();
    // Anything but glass comes out opaque, whatever its `alpha` holds.
    return {light.x, light.y, light.z, shading == Shading::Glass ? alpha : 1.0f};
}

}  // namespace Modeller
