/*
 * Reduces a hand's joints to a few angles, distances and directions. The palm's pose is first
 * turned along its bones, and its Forward and Up axes then serve as the reference for each
 * finger's curl.
 */
#include "engine/interaction/hand_features.h"

namespace Engine {
namespace {

float Curl(const Pose& palm, Vec3 knuckle, Vec3 tip) {
    constexpr float FurthestBack = -90;  // Beyond it lies a tight fist, not a finger bent back.
    const Vec3 finger = tip - knuckle;
    // A finger along Forward gives 0, and one that points straight out of the palm, against Up,
    // gives 90.
    const float curl =
        Degrees(std::atan2(-glm::dot(finger, palm.Up()), glm::dot(finger, palm.Forward())));
    // The arctangent jumps from 180 to -180, so a tight fist at -170 becomes 190, while a finger
    // bent back to -20 stays as it is.
    return curl < FurthestBack ? curl + 360 : curl;
}

}  // namespace

HandFeatures HandFeatures::Measure(HandSide side, const HandJoints& joints) {
    using enum HandJoint;
    const auto at = [&](HandJoint joint) { return joints[joint].position; };
    const Pose palm = AlongBone(side, joints[Palm]);
    return {.curl = {Curl(palm, at(IndexProximal), at(IndexTip)),
                     Curl(palm, at(MiddleProximal), at(MiddleTip)),
                     Curl(palm, at(RingProximal), at(RingTip)),
                     Curl(palm, at(LittleProximal), at(LittleTip))},
            .pinchGap = glm::distance(at(ThumbTip), at(IndexTip)),
            .thumbGap = glm::distance(at(ThumbTip), at(IndexIntermediate)),
            .thumbRise = Normalized(at(ThumbTip) - at(ThumbMetacarpal)).y,
            .handRise = palm.Forward().y,
            .palmRise = -palm.Up().y};
}

}  // namespace Engine
