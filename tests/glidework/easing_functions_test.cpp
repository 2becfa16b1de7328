/*
 * Checks 31 easing curves at their start, middle and end, then the lookup by number, the joins of
 * the bounce, the extremes of the overshooting curves and the bounds of the others. The table is
 * walked by index and compared with the enum's numbers, so its rows must keep the enum's order.
 * Values are compared exactly except for middles that are rounded in the table; extremes and
 * bounds are found by sampling.
 */
#include "glidework/easing/easing_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Testing {
namespace {

using namespace Glidework;
using enum EasingType;

struct Curve {
    EasingType type;
    float atStart;
    float atMiddle;
    float atEnd;
    float tolerance = 0;  ///< For a value given to seven digits; 0 means exact.
};

// Half a unit in the last place of 1.087698, the rounded entry with the fewest decimals.
constexpr float SevenDigits = 5e-7f;

// The exponential and elastic curves do not all meet 0 and 1: InExpo starts at 2^-10 =
// 0.0009765625 and OutExpo ends at 1 - 2^-10. The exact entries pin that down, so rounding a
// curve's ends to 0 and 1 would fail here.
const Curve Curves[] = {
    {Linear, 0, 0.5f, 1},
    {InQuad, 0, 0.25f, 1},
    {OutQuad, 0, 0.75f, 1},
    {InOutQuad, 0, 0.5f, 1},
    {InCubic, 0, 0.125f, 1},
    {OutCubic, 0, 0.875f, 1},
    {InOutCubic, 0, 0.5f, 1},
    {InQuart, 0, 0.0625f, 1},
    {OutQuart, 0, 0.9375f, 1},
    {InOutQuart, 0, 0.5f, 1},
    {InQuint, 0, 0.03125f, 1},
    {OutQuint, 0, 0.96875f, 1},
    {InOutQuint, 0, 0.5f, 1},
    {InSine, 0, 0.2928932f, 1, SevenDigits},
    {OutSine, 0, 0.7071068f, 1, SevenDigits},
    {InOutSine, 0, 0.5f, 1},
    {InExpo, 0.0009765625f, 0.03125f, 1},
    {OutExpo, 0, 0.96875f, 0.9990234375f},
    {InOutExpo, 0.00048828125f, 0.5f, 0.99951171875f},
    {InCirc, 0, 0.1339746f, 1, SevenDigits},
    {OutCirc, 0, 0.8660254f, 1, SevenDigits},
    {InOutCirc, 0, 0.5f, 1},
    {InElastic, -0.00048828125f, -0.015625f, 1},
    {OutElastic, 0, 1.015625f, 1.00048828125f},
    {InOutElastic, -0.000244140625f, 0.5f, 1.000244140625f},
    {InBack, 0, -0.08769751f, 1, SevenDigits},
    {OutBack, 0, 1.087698f, 1, SevenDigits},
    {InOutBack, 0, 0.5f, 1},
    {InBounce, 0, 0.234375f, 1},
    {OutBounce, 0, 0.765625f, 1},
    {InOutBounce, 0, 0.5f, 1},
};

void ExpectValue(const Curve& curve, float t, float expected) {
    const float actual = EasingFunctions::Get(curve.type)(t);
    // The tolerance is for the middle alone; both ends are compared exactly even in rounded rows.
    // Comparing t with 0.5f is sound because callers pass that very literal.
    if (curve.tolerance == 0 || t != 0.5f) {
        EXPECT_EQ(actual, expected) << "curve " << static_cast<int>(curve.type) << " at " << t;
    } else {
        EXPECT_NEAR(actual, expected, curve.tolerance)
            << "curve " << static_cast<int>(curve.type) << " at " << t;
    }
}

TEST(EasingFunctions, EveryCurveHasItsValuesAtStartMiddleAndEnd) {
    ASSERT_EQ(std::size(Curves), 31u);
    for (std::size_t index = 0; index < std::size(Curves); ++index) {
        const Curve& curve = Curves[index];
        // Stops at the first row out of place, since the values after it would be held against the
        // wrong curve.
        ASSERT_EQ(static_cast<std::size_t>(curve.type), index);
        ExpectValue(curve, 0, curve.atStart);
        ExpectValue(curve, 0.5f, curve.atMiddle);
        ExpectValue(curve, 1, curve.atEnd);
    }
}

TEST(EasingFunctions, GetFallsBackToLinearOutsideTheNamedCurves) {
    // Zero is Linear's own number; the other three have no curve and fall back to it.
    for (const int outside : {0, -1, 31, 1000}) {
        EXPECT_EQ(EasingFunctions::Get(static_cast<EasingType>(outside)), &EasingFunctions::Linear);
    }
    // The last valid number, next to the 31 that falls back above.
    EXPECT_EQ(EasingFunctions::Get(static_cast<EasingType>(30)), &EasingFunctions::InOutBounce);
    EXPECT_EQ(EasingFunctions::Get(static_cast<EasingType>(13)), &EasingFunctions::InSine);
}

TEST(EasingFunctions, BounceArcsMeetAtTheirBreakpoints) {
    constexpr float Divisor = 2.75f;
    // These are about 0.364, 0.727 and 0.909. At each one the next arc starts from 1, and the
    // nearest smaller float still belongs to the arc before.
    for (const float breakpoint : {1 / Divisor, 2 / Divisor, 2.5f / Divisor}) {
        EXPECT_NEAR(EasingFunctions::OutBounce(breakpoint), 1, 1e-6f) << breakpoint;
        // Just before it, the arc that ends there is reaching 1 from below.
        EXPECT_NEAR(EasingFunctions::OutBounce(std::nextafter(breakpoint, 0.0f)), 1, 1e-6f);
    }
}

TEST(EasingFunctions, OvershootingCurvesReachTheirExtremes) {
    // `near` need only be within 0.05 of the turning point, as the window around it is searched.
    struct Extreme {
        EasingFunction curve;
        float near;
        float value;
    };
    // Sampled finely around where each one turns; four digits, as they are known.
    for (const auto& [curve, near, value] : {Extreme{EasingFunctions::InBack, 0.42f, -0.1f},
                                             Extreme{EasingFunctions::OutBack, 0.58f, 1.1f},
                                             Extreme{EasingFunctions::OutElastic, 0.135f, 1.3731f},
                                             Extreme{EasingFunctions::InElastic, 0.865f, -0.3731f},
                                             Extreme{EasingFunctions::InOutBack, 0.21f, -0.05f},
                                             Extreme{EasingFunctions::InOutBack, 0.79f, 1.05f}}) {
        float extreme = curve(near);
        for (float t = near - 0.05f; t <= near + 0.05f; t += 0.0005f) {
            const float sample = curve(t);
            // A value below 0.5 marks a dip under the start, so the lowest sample is kept; the
            // others are peaks above 1. InOutBack has one of each and appears twice.
            extreme = value < 0.5f ? std::min(extreme, sample) : std::max(extreme, sample);
        }
        EXPECT_NEAR(extreme, value, 5e-4f) << "near " << near;
    }
}

TEST(EasingFunctions, CurvesWithoutOvershootStayWithinTheirEnds) {
    for (int type = 0; type <= 30; ++type) {
        const auto curveType = static_cast<EasingType>(type);
        // The elastic and back curves are consecutive in the enum, so one range skips all six.
        if (curveType >= InElastic && curveType <= InOutBack) continue;
        const EasingFunction curve = EasingFunctions::Get(curveType);
        // The bounds widen if a curve's own ends lie outside 0 to 1, but never tighten: InExpo
        // starts at 0.00098 and its lower bound is still 0.
        const float lowest = std::min(curve(0), 0.0f);
        const float highest = std::max(curve(1), 1.0f);
        // A step of 1/512 is a power of two, so the sums are exact and the loop does reach t = 1.
        for (float t = 0; t <= 1; t += 1.0f / 512) {
            EXPECT_GE(curve(t), lowest - 1e-6f) << type << " at " << t;
            EXPECT_LE(curve(t), highest + 1e-6f) << type << " at " << t;
        }
    }
}

}  // namespace
}  // namespace Testing
