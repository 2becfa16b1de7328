/*
 * Computes a 256-pixel repeating texture from sums of Perlin noise, with one recipe for each
 * channel.
 */
#include "engine/render/gl/noise_map.h"

#include <stb_perlin.h>

namespace Engine {
namespace {

constexpr int Size = 256;

/// Layers of noise, each twice as fine as the last, from `cells` across the tile.
float Layered(Vec2 point, int cells, int layers, float persistence, int seed) {
    float sum = 0, weight = 1;
    for (int layer = 0; layer < layers; ++layer, cells *= 2, weight *= persistence) {
        const Vec2 at = point * (static_cast<float>(cells) / Size);
        // Wrapping at the number of cells across the tile makes opposite edges meet. stb_perlin
        // wraps only at powers of two, which the doubling keeps: 4, 8, 16, 32, 64.
        sum += weight * stb_perlin_noise3_seed(at.x, at.y, 0.4f, cells, cells, 0, seed + layer);
    }
    return sum;
}

}  // namespace

std::unique_ptr<Texture> MakeNoiseMap() {
    const auto wave = [](Vec2 point) { return Layered(point, 16, 2, 0.4f, 20); };
    Picture picture{PixelSize{Size}};
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 at{x, y};
            // Differences to the next pixel. In the last column that is pixel 256, which wraps to
            // the value of pixel 0.
            const Vec2 slope = Vec2{wave(at + Vec2{1, 0}), wave(at + Vec2{0, 1})} - wave(at);
            picture.pixels.push_back(
                Color32::From({0.5f + 0.5f * Layered(at, 4, 5, 0.5f, 0), 0.5f + 3 * slope.x,
                               0.5f + 3 * slope.y, 0.5f + 0.3f * Layered(at, 8, 5, 0.8f, 10)}));
        }
    }
    auto texture = std::make_unique<Texture>(picture);
    texture->repeats = true;
    return texture;
}

}  // namespace Engine
