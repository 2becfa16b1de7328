/*
 * Draws every number from one shared generator, so each extra or reordered draw shifts all the
 * results after it.
 */
#include "engine/system/random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions.
std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

float Value() {
    constexpr int FloatBits = 24;
    // Takes the top 24 bits, which a float holds exactly: the largest result is 16777215 /
    // 16777216, whereas rounding all 32 bits could give 1.
    return static_cast<float>(generator() >> (32 - FloatBits)) / (1 << FloatBits);
}

float Range(float low, float high) { return Lerp(low, high, Value()); }

int Index(int count) { return count > 0 ? static_cast<int>(generator() % count) : 0; }

Vec3 InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
    // 0.125 gives radius 0.5.
    return direction * std::cbrt(Value());
}

Vec3 OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform height does not crowd the
    // poles.
    const float height = Range(-1, 1);
    const float around = Range(0, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

}  // namespace Engine::Random
