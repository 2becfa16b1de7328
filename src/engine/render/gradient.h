#pragma once

#include <array>
#include <span>

#include "engine/math/color.h"

namespace Engine {

struct GradientColorKey {
    Color color;  ///< Its alpha is ignored.
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

/// Colours and opacities along 0..1, blended between keys and held beyond the outer ones. A plain
/// value: building one does not allocate.
class Gradient {
public:
    static constexpr std::size_t MostKeys = 8;

    Gradient() : Gradient(Colors::White, Colors::White) {}
    Gradient(Color start, Color end);
    /// The keys may come in any order. Throws unless there are 1 to `MostKeys` of each kind.
    Gradient(std::span<const GradientColorKey> colors, std::span<const GradientAlphaKey> alphas);

    /// In order of time.
    std::span<const GradientColorKey> ColorKeys() const { return {colorKeys.data(), colorCount}; }
    std::span<const GradientAlphaKey> AlphaKeys() const { return {alphaKeys.data(), alphaCount}; }

    Color Evaluate(float time) const;

private:
    std::array<GradientColorKey, MostKeys> colorKeys;
    std::array<GradientAlphaKey, MostKeys> alphaKeys;
    std::size_t colorCount = 2;
    std::size_t alphaCount = 2;
};

}  // namespace Engine
