#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace Modeller {

/// How a surface takes light. Everything of one class in one node is drawn in one call.
enum class Shading : std::uint8_t { Matte, Paint, Metal, Glow, Glass };

struct Material {
    int rgb = 0xffffff;  ///< sRGB, as 0xRRGGBB.
    Shading shading = Shading::Paint;
    float alpha = 1;          ///< Read for glass only.
    bool solidColor = false;  ///< A cut shows this colour and not the signal colour.

    /// Darker below 1, lighter above.
    Material Shade(float factor) const;
    /// The colour `amount` (0..1) of the way to another.
    Material Mix(Material other, float amount) const;
    constexpr Material Clear(float opacity) const { return {rgb, Shading::Glass, opacity, true}; }
    constexpr Material Glowing() const { return {rgb, Shading::Glow, 1, true}; }
    constexpr Material Solid() const { return {rgb, shading, alpha, true}; }

    Engine::Vec4 Linear() const;
};

}  // namespace Modeller
