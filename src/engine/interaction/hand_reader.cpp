/*
 * Turns one hand's measures into pinch, grasp and palm flags and a settled pose, carrying its
 * state from call to call. `Read` updates the flags first and keeps the current pose for as long
 * as it matches. Once it does not, a candidate has to go on matching until `SettleSeconds` have
 * built up, and only then becomes the pose.
 */
#include "engine/interaction/hand_reader.h"

namespace Engine {
namespace {

/// A limit with hysteresis: a state begins past `begin` and lasts until the value is back at `end`.
struct Limit {
    float begin;
    float end;

    // The order of the two numbers gives the direction. `PinchGap` begins below 0.022 and lasts
    // below 0.038; `CurledFinger` begins above 110 and lasts above 88.
    bool Passed(float value, bool lasting) const {
        const float limit = lasting ? end : begin;
        return begin < end ? value < limit : value > limit;
    }
};

constexpr Limit FlatFinger{20, 32};
constexpr Limit ExtendedFinger{38, 58};
constexpr Limit CurledFinger{110, 88};
constexpr Limit GraspingFinger{85, 65};
constexpr Limit PinchGap{0.022f, 0.038f};
constexpr Limit ThumbOut{0.066f, 0.054f};
constexpr Limit ThumbIn{0.052f, 0.064f};
constexpr Limit Upright{0.72f, 0.55f};
constexpr Limit Level{0.55f, 0.7f};
constexpr Limit Facing{0.55f, 0.3f};

bool Matches(HandPose pose, const HandFeatures& hand, bool lasting) {
    const auto is = [&](const Limit& limit, float value) { return limit.Passed(value, lasting); };
    const auto [index, middle, ring, little] = hand.curl;
    // Flatness is judged by the most curled finger and a fist by the least curled, so a single
    // finger out of line fails either.
    const bool flat = is(FlatFinger, std::ranges::max(hand.curl));
    const bool fist = is(CurledFinger, std::ranges::min(hand.curl));
    const bool thumbing = fist && is(ThumbOut, hand.thumbGap);
    switch (pose) {
    // From 0.052 to 0.066 neither a Rock nor a thumb pose can begin, which keeps the two apart.
    case HandPose::Rock: return fist && is(ThumbIn, hand.thumbGap);
    case HandPose::Scissors:
        return is(ExtendedFinger, std::max(index, middle)) &&
               is(CurledFinger, std::min(ring, little));
    case HandPose::Paper:
        return flat && is(Level, hand.handRise) && is(Facing, std::abs(hand.palmRise));
    case HandPose::ThumbsUp: return thumbing && is(Upright, hand.thumbRise);
    case HandPose::ThumbsDown: return thumbing && is(Upright, -hand.thumbRise);
    case HandPose::Stop: return flat && is(Upright, hand.handRise);
    case HandPose::Point:
        return is(ExtendedFinger, index) && is(CurledFinger, std::min({middle, ring, little}));
    case HandPose::Undefined: break;
    }
    return false;
}

HandPose Recognize(const HandFeatures& hand) {
    using enum HandPose;
    // Uses the stricter limits for beginning, and the first match in this order wins.
    for (const HandPose pose : {Rock, Scissors, Paper, ThumbsUp, ThumbsDown, Stop, Point}) {
        if (Matches(pose, hand, false)) return pose;
    }
    return Undefined;
}

}  // namespace

void HandReader::Read(HandSide side, const HandState& hand, float deltaTime) {
    // A lost hand forgets its settling time as well, so it starts afresh when it returns.
    if (!hand.tracked) {
        *this = {};
        return;
    }
    const HandFeatures features = HandFeatures::Measure(side, hand.joints);
    pinching = PinchGap.Passed(features.pinchGap, pinching);
    grasping = GraspingFinger.Passed(std::ranges::min(features.curl), grasping);
    palmUp = Facing.Passed(features.palmRise, palmUp);
    // `Undefined` matches nothing, so without a current pose the code goes on to look for one.
    if (Matches(pose, features, true)) return;

    pose = HandPose::Undefined;
    // A candidate is kept by the wider lasting limits. When it fails them, another is sought and
    // the time starts again at 0.
    if (!Matches(settling, features, true)) {
        settling = Recognize(features);
        settledFor = 0;
    }
    settledFor += deltaTime;
    // The frame that finds the candidate counts too: at 0.03 s a frame the sums are 0.03, 0.06 and
    // 0.09, so the third frame sets the pose. The swap leaves `Undefined` in `settling`.
    if (settledFor >= SettleSeconds) std::swap(pose, settling);
}

}  // namespace Engine
