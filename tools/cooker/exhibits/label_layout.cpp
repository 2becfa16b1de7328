/*
 * Holds the geometry for placing flag labels, without any state of its own. StandOffs lists
 * candidate feet in order of preference, LabelFacing turns a candidate into a box as its reader
 * sees it, and LeastPenalty picks a foot by a score that the caller computes, for which Overlap
 * compares two boxes from one eye. Since ties go to the earlier candidate, the order of the list
 * is part of the result.
 */
#include "cooker/exhibits/label_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/rotation.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {
namespace {

using Engine::Vec3;

/// Degrees kept free between two labels that one reads side by side.
constexpr float LabelGap = 0.2f;
/// Turns from the outward direction, in degrees, in the order tried.
constexpr std::array<float, 9> Turns{0, 30, -30, 60, -60, 90, -90, 135, -135};
/// How much a turn of 90 degrees weighs against a metre of stand-off, in the order of places.
constexpr float TurnWeight = 0.5f;

// A direction in degrees: yaw is 0 along +z and 90 along +x, and pitch is positive upward. From
// the eye, a point at (1, 1, 0) has yaw 90 and pitch 45.
struct Direction {
    float yaw = 0;
    float pitch = 0;
};

Direction Toward(Vec3 eye, Vec3 point) {
    const Vec3 to = point - eye;
    return {Engine::Degrees(std::atan2(to.x, to.z)),
            Engine::Degrees(std::atan2(to.y, std::hypot(to.x, to.z)))};
}

// Yaws wrap around, so the shorter way counts: 170 and -170 are 340 apart by subtraction, but 20
// in truth.
float AngleDifference(float a, float b) {
    const float difference = std::fmod(std::abs(a - b), 360.0f);
    return difference > 180 ? 360 - difference : difference;
}

}  // namespace

// The corners go around the box, so neighbours span its edges, and 0 to 2 and 1 to 3 its
// diagonals. The penalty of the full-size layout relies on this order.
std::array<Vec3, 4> LabelBox::Corners() const {
    const Vec3 half = right * (width / 2);
    const Vec3 top = up * height;
    return {foot - half, foot + half, foot + half + top, foot - half + top};
}

// Both counts must be at least 2, as each is divided by one less than itself. Three across gives u
// as -0.5, 0 and 0.5, since the foot is the middle of the lower edge.
std::vector<Vec3> LabelBox::Samples(int across, int high) const {
    std::vector<Vec3> samples;
    for (int row = 0; row < high; ++row) {
        for (int column = 0; column < across; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(across - 1) - 0.5f;
            const float v = static_cast<float>(row) / static_cast<float>(high - 1);
            samples.push_back(foot + right * (u * width) + up * (v * height));
        }
    }
    return samples;
}

LabelSize SizeOfLabel(std::size_t letters, bool icon, float textSize) {
    using Scenes::FlagPlan;
    const float units = FlagPlan::LetterWidth * static_cast<float>(letters) +
                        FlagPlan::PaddingWidth + (icon ? FlagPlan::IconWidth : 0);
    return {.width = units * textSize, .height = FlagPlan::LabelHeight * textSize};
}

// The right side stays horizontal, so the text is level, while the box tilts back or forward to
// face an eye above or below it.
LabelBox LabelFacing(Vec3 foot, Vec3 eye, LabelSize size) {
    const Vec3 toward = eye - foot;
    const Vec3 right = Horizontal({toward.z, 0, -toward.x}, {1, 0, 0});
    const float length = glm::length(toward);
    Vec3 up = length > 0 ? glm::normalize(glm::cross(right, toward / length)) : Vec3{0, 1, 0};
    // The cross product points down for an eye to the side: with the eye along +z, right is +x and
    // the product is -y.
    if (up.y < 0) up = -up;
    return {.foot = foot, .right = right, .up = up, .width = size.width, .height = size.height};
}

// Labels overlap only when their centres are close in yaw and in pitch, each against the sum of
// the half angles plus the gap. Two labels 1 m wide and 5 m away take 5.7 degrees each, so they
// need about 11.6 degrees of yaw between them to stand side by side.
bool Overlap(Vec3 eye, const LabelBox& a, const LabelBox& b) {
    const auto halfAngle = [&](float extent, const LabelBox& box) {
        return Engine::Degrees(std::atan2(extent / 2, glm::distance(eye, box.Center())));
    };
    const Direction toA = Toward(eye, a.Center());
    const Direction toB = Toward(eye, b.Center());
    const float across = halfAngle(a.width, a) + halfAngle(b.width, b) + LabelGap;
    const float high = halfAngle(a.height, a) + halfAngle(b.height, b) + LabelGap;
    return AngleDifference(toA.yaw, toB.yaw) < across && std::abs(toA.pitch - toB.pitch) < high;
}

// In UTF-8 "é" is the bytes C3 A9: masked, C3 gives C0 and counts, while A9 gives 80 and does not.
std::size_t Letters(std::string_view text) {
    // Every byte but a UTF-8 continuation byte starts a letter.
    constexpr unsigned ContinuationMask = 0xC0;
    constexpr unsigned Continuation = 0x80;
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) {
        return (static_cast<unsigned char>(byte) & ContinuationMask) != Continuation;
    }));
}

// Locales without the flag are passed over, and 0 comes back if none has it. One size then fits
// the label in each locale.
std::size_t LongestLabel(const std::vector<ExhibitTexts>& texts, const std::string& flag) {
    std::size_t longest = 0;
    for (const ExhibitTexts& locale : texts) {
        const auto found = locale.flags.find(flag);
        if (found != locale.flags.end()) longest = std::max(longest, Letters(found->second.label));
    }
    return longest;
}

std::vector<Vec3> StandOffs(Vec3 anchor, Vec3 outward, std::span<const float> rises,
                            std::span<const float> outs) {
    struct Place {
        Vec3 foot;
        float cost;
    };
    std::vector<Place> places;
    for (const float turn : Turns) {
        const Vec3 along = Engine::Yaw(turn) * outward;
        for (const float rise : rises) {
            for (const float out : outs) {
                places.push_back({anchor + Vec3{0, rise, 0} + along * out,
                                  rise + out + TurnWeight * std::abs(turn) / 90});
            }
        }
    }
    // The sort is stable, so equal costs keep the order of Turns. Rise 0.5 and out 0.5 turned by
    // 90 degrees costs 1.5, as does rise 0.5 and out 1 straight ahead, and the straight one comes
    // first.
    std::ranges::stable_sort(places, {}, &Place::cost);
    std::vector<Vec3> feet;
    std::ranges::transform(places, std::back_inserter(feet), &Place::foot);
    return feet;
}

// The list must not be empty. Ending at 0 is right only while penalties are never negative.
Vec3 LeastPenalty(const std::vector<Vec3>& feet, const std::function<int(Vec3)>& penalty) {
    Vec3 best = feet.front();
    int lowest = std::numeric_limits<int>::max();
    for (const Vec3 foot : feet) {
        const int score = penalty(foot);
        if (score < lowest) {
            lowest = score;
            best = foot;
        }
        if (score == 0) break;
    }
    return best;
}

// The fallback is returned as it is, so it must itself be horizontal and of unit length.
Vec3 Horizontal(Vec3 direction, Vec3 fallback) {
    direction.y = 0;
    constexpr float Tiny = 1e-6f;
    return glm::length(direction) > Tiny ? glm::normalize(direction) : fallback;
}

}  // namespace Cooker
