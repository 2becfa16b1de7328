/*
 * Shifts a fixed set of colour keys along the line by an offset that grows with time, and rebuilds
 * the line's gradient from them every frame.
 */
#include "game/interaction/animated_rainbow_line.h"

#include "engine/scene/object.h"
#include "engine/system/time.h"

namespace Game {

using namespace Engine;

namespace {

constexpr std::array<GradientColorKey, 7> Rainbow{{{Colors::Red, 0},
                                                   {Colors::Yellow, 0.17f},
                                                   {Colors::Green, 0.33f},
                                                   {Colors::Cyan, 0.5f},
                                                   {Colors::Blue, 0.67f},
                                                   {Colors::Magenta, 0.83f},
                                                   {Colors::Red, 1}}};
constexpr std::array<GradientAlphaKey, 2> HalfClear{{{0.5f, 0}, {0.5f, 1}}};

}  // namespace

void AnimatedRainbowLine::Start() {
    lineRenderer = GetObject().GetComponent<LineRenderer>();
    if (lineRenderer) lineRenderer->gradient = {Rainbow, HalfClear};
}

void AnimatedRainbowLine::Update() {
    // The remainder keeps the offset within one length of the line, so it does not lose float
    // precision as time goes on.
    gradientOffset = std::fmod(gradientOffset + Time::Delta() * animationSpeed, 1.0f);
    std::array keys = Rainbow;
    // Red stands at both 0 and 1 so that the colours close into a ring. With an offset of 0.25,
    // both reds land at 0.25 and magenta wraps from 0.83 to 0.08.
    for (GradientColorKey& key : keys) key.time = Clamp01(glm::fract(key.time + gradientOffset));
    if (lineRenderer) lineRenderer->gradient = {keys, HalfClear};
}

}  // namespace Game
