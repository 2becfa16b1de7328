/*
 * Defines the curves and the table that finds them by `EasingType`. Most families write out one
 * curve and derive the others from it through `Mirrored` and `Joined`, so a change to the base
 * curve changes its whole family. Sine writes out all three, while Elastic and Bounce start from
 * their Out curve instead of the In curve.
 */
#include "glidework/easing/easing_functions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Glidework::EasingFunctions {
namespace {

constexpr double Pi = std::numbers::pi;
// Sets how far the Back curves pull back: `InBack` dips to about -0.1 near t = 0.42.
constexpr float Overshoot = 1.70158f;

/// Turns an In curve into its Out curve, and the other way round.
float Mirrored(EasingFunction curve, float t) { return 1 - curve(1 - t); }

/// An In curve over the first half and its mirror over the second.
float Joined(EasingFunction in, float t) {
    // Both halves are squeezed to half size and meet at 0.5. With `InQuad`, t = 0.25 gives 0.5 *
    // 0.5 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 * (1 - t)) * 0.5f;
}

}  // namespace

EasingFunction Get(EasingType easingType) {
    // The enum's value is the index here, so the order must match `EasingType` exactly.
    static constexpr std::array<EasingFunction, 31> Curves{
        Linear,    InQuad,    OutQuad,    InOutQuad,    InCubic,   OutCubic,   InOutCubic,
        InQuart,   OutQuart,  InOutQuart, InQuint,      OutQuint,  InOutQuint, InSine,
        OutSine,   InOutSine, InExpo,     OutExpo,      InOutExpo, InCirc,     OutCirc,
        InOutCirc, InElastic, OutElastic, InOutElastic, InBack,    OutBack,    InOutBack,
        InBounce,  OutBounce, InOutBounce};
    const auto index = static_cast<std::size_t>(easingType);
    // A negative value becomes a huge index in the cast, so this one test catches it as well.
    return index < Curves.size() ? Curves[index] : Linear;
}

float Linear(float t) { return t; }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return Mirrored(InQuad, t); }
float InOutQuad(float t) { return Joined(InQuad, t); }

float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return Mirrored(InCubic, t); }
float InOutCubic(float t) { return Joined(InCubic, t); }

float InQuart(float t) { return t * t * t * t; }
float OutQuart(float t) { return Mirrored(InQuart, t); }
float InOutQuart(float t) { return Joined(InQuart, t); }

float InQuint(float t) { return t * t * t * t * t; }
float OutQuint(float t) { return Mirrored(InQuint, t); }
float InOutQuint(float t) { return Joined(InQuint, t); }

// Starts at 2^-10, about 0.001, rather than 0, and ends at exactly 1.
float InExpo(float t) { return static_cast<float>(std::exp2(static_cast<double>(10 * (t - 1)))); }
float OutExpo(float t) { return Mirrored(InExpo, t); }
float InOutExpo(float t) { return Joined(InExpo, t); }

// A quarter circle. A t above 1 would take the root of a negative number and give NaN.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return Mirrored(InCirc, t); }
float InOutCirc(float t) { return Joined(InCirc, t); }

float InBack(float t) { return t * t * ((Overshoot + 1) * t - Overshoot); }
float OutBack(float t) { return Mirrored(InBack, t); }
float InOutBack(float t) { return Joined(InBack, t); }

float InSine(float t) { return 1 - static_cast<float>(std::cos(t * Pi * 0.5)); }
// The same curve as `InSine` mirrored, since cos((1 - t) * Pi / 2) equals sin(t * Pi / 2).
float OutSine(float t) { return static_cast<float>(std::sin(t * Pi * 0.5)); }
float InOutSine(float t) { return -0.5f * static_cast<float>(std::cos(t * Pi) - 1); }

float InElastic(float t) { return Mirrored(OutElastic, t); }
float InOutElastic(float t) { return Joined(InElastic, t); }
float OutElastic(float t) {
    constexpr float Period = 0.3f;
    // A quarter of `Period`, so the sine is -1 at t = 0, where the decay is 1, and the curve
    // starts at 0.
    constexpr float PhaseShift = 0.075f;
    const auto decay = static_cast<float>(std::exp2(static_cast<double>(-10 * t)));
    const auto wave = static_cast<float>(std::sin((t - PhaseShift) * (2 * Pi) / Period));
    return decay * wave + 1;
}

float InBounce(float t) { return Mirrored(OutBounce, t); }
float InOutBounce(float t) { return Joined(InBounce, t); }
float OutBounce(float t) {
    // The square of `Divisor`, which makes the first arc reach 1 exactly at t = 1 / 2.75.
    constexpr float Factor = 7.5625f;
    constexpr float Divisor = 2.75f;
    // A parabola whose lowest point is `lowest`, at `centre` / `Divisor`. The arcs join at 1: at t
    // = 1 / 2.75 the second has an offset of -0.5 / 2.75, giving 0.25 + 0.75.
    const auto arc = [t](float centre, float lowest) {
        const float offset = t - centre / Divisor;
        return Factor * offset * offset + lowest;
    };
    if (t < 1 / Divisor) return arc(0, 0);
    if (t < 2 / Divisor) return arc(1.5f, 0.75f);
    if (t < 2.5f / Divisor) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace Glidework::EasingFunctions
