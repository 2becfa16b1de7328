#include "engine/xr/hand_model.h"

// Everything is worked out for a right hand in the wrist's space (+z toward the fingers, +y out of
// the back of the hand, the thumb at -x), and mirrored for the left.
namespace Engine {
namespace {

struct FingerBones {
    HandJoint metacarpal;
    Vec3 base;
    Vec3 knuckle;
    std::array<float, 3> lengths;
};

constexpr std::array<FingerBones, 4> Fingers{{
    {HandJoint::IndexMetacarpal, {-.014f, 0, .026f}, {-.024f, .002f, .092f}, {.040f, .024f, .021f}},
    {HandJoint::MiddleMetacarpal,
     {-.002f, 0, .026f},
     {-.002f, .004f, .094f},
     {.044f, .028f, .022f}},
    {HandJoint::RingMetacarpal, {.009f, 0, .025f}, {.018f, .001f, .088f}, {.040f, .027f, .022f}},
    {HandJoint::LittleMetacarpal, {.019f, 0, .024f}, {.036f, -.004f, .078f}, {.032f, .020f, .020f}},
}};
constexpr Vec3 ThumbBase{-.024f, -.012f, .028f};
constexpr std::array<float, 3> ThumbLengths{.038f, .033f, .026f};

/// Degrees: the bend of each joint from the knuckle out, and the turn toward the little finger.
struct Finger {
    std::array<float, 3> bends;
    float spread = 0;
};

/// Degrees: the Euler angles of the metacarpal, and the bend of the two joints beyond it.
struct Thumb {
    Vec3 turn;
    std::array<float, 2> bends;
};

constexpr Finger Straight{{2, 2, 1}};
constexpr Finger Pointing{{12, 0, 0}};
constexpr Finger Curled{{82, 100, 62}};
constexpr Thumb ThumbBeside{{8, -32, 60}, {8, 4}};
constexpr Thumb ThumbTucked{{38, -14, 88}, {42, 42}};
constexpr Thumb ThumbRaised{{4, -68, 70}, {-10, -10}};

constexpr std::array AllStraight{Straight, Straight, Straight, Straight};
constexpr std::array AllCurled{Curled, Curled, Curled, Curled};
constexpr std::array Relaxed{Finger{{22, 30, 18}, -4}, Finger{{24, 32, 18}, 0},
                             Finger{{26, 32, 18}, 3}, Finger{{27, 32, 18}, 8}};
constexpr std::array Pinching{Finger{{42, 48, 24}, -2}, Relaxed[1], Relaxed[2], Relaxed[3]};
constexpr std::array TwoSpread{Finger{{2, 2, 1}, -12}, Finger{{2, 2, 1}, 10}, Curled, Curled};

struct Shape {
    std::string_view name;
    std::array<Finger, 4> fingers;
    Thumb thumb;
    Quat wrist;          ///< From the aim.
    bool level = false;  ///< Takes only the aim's heading.
};

/// The index finger along the aim, and the thumb side a little raised, as it is without effort.
const Quat Resting = AngleAxis(-30, Axis::Forward) * AngleAxis(-Pointing.bends[0], Axis::Right);

/// In the order of `HandShape`.
const std::array<Shape, 9> Shapes{{
    {"open", Relaxed, {{22, -36, 65}, {14, 14}}, Resting},
    {"pinch", Pinching, {{40, -13, 100}, {9, 9}}, Resting},
    {"Rock", AllCurled, ThumbTucked, Resting},
    {"Scissors", TwoSpread, ThumbTucked, Resting},
    {"Paper", AllStraight, ThumbBeside, AngleAxis(180, Axis::Forward)},
    {"ThumbsUp", AllCurled, ThumbRaised, AngleAxis(-90, Axis::Forward), true},
    {"ThumbsDown", AllCurled, ThumbRaised, AngleAxis(90, Axis::Forward), true},
    {"Stop", AllStraight, ThumbBeside, AngleAxis(-85, Axis::Right), true},
    {"Point", {Pointing, Curled, Curled, Curled}, ThumbTucked, Resting},
}};

/// Lays three bones end to end from `joint`, filling four joints from `first` on.
void LayBones(HandJoints& joints, std::size_t first, Pose joint,
              const std::array<float, 3>& lengths, const std::array<float, 3>& bends) {
    for (std::size_t bone = 0; bone < lengths.size(); ++bone) {
        joint.rotation *= AngleAxis(bends[bone], Axis::Right);
        joints.poses[first + bone] = joint;
        joint.position += joint.Forward() * lengths[bone];
    }
    joints.poses[first + lengths.size()] = joint;
}

HandJoints RightHandAtOrigin(const Shape& shape) {
    HandJoints joints;
    for (std::size_t i = 0; i < Fingers.size(); ++i) {
        const FingerBones& bones = Fingers[i];
        const Finger& finger = shape.fingers[i];
        joints[bones.metacarpal] = {bones.base, LookRotation(bones.knuckle - bones.base)};
        LayBones(joints, static_cast<std::size_t>(bones.metacarpal) + 1,
                 {bones.knuckle, Yaw(finger.spread)}, bones.lengths, finger.bends);
    }
    LayBones(joints, static_cast<std::size_t>(HandJoint::ThumbMetacarpal),
             {ThumbBase, Euler(shape.thumb.turn)}, ThumbLengths,
             {0, shape.thumb.bends[0], shape.thumb.bends[1]});
    joints[HandJoint::Palm].position = (Fingers[1].base + Fingers[1].knuckle) / 2.f;
    return joints;
}

Pose Mirrored(const Pose& pose) {
    const auto& [position, turn] = pose;
    return {{-position.x, position.y, position.z}, {turn.w, turn.x, -turn.y, -turn.z}};
}

}  // namespace

std::optional<HandShape> HandShapeNamed(std::string_view name) {
    const auto* found = std::ranges::find(Shapes, name, &Shape::name);
    if (found == Shapes.end()) return std::nullopt;
    return static_cast<HandShape>(found - Shapes.begin());
}

HandJoints ShapeHand(HandSide side, HandShape shape, const Pose& aim) {
    const Shape& form = Shapes[static_cast<std::size_t>(shape)];
    const Vec3 heading = Horizontal(aim.Forward());
    const Pose anchor = form.level ? Pose{aim.position, LookRotation(heading)} : aim;
    const Pose wrist{form.wrist * -Fingers[0].knuckle, form.wrist};

    HandJoints joints = RightHandAtOrigin(form);
    for (Pose& joint : joints.poses) {
        const Pose right = wrist * joint;
        joint = AlongBone(side, anchor * (side == HandSide::Left ? Mirrored(right) : right));
    }
    return joints;
}

Pose GripPose(const Pose& aim) {
    constexpr Vec3 FistFromNose{0, -0.035f, -0.07f};
    constexpr float HandlePitch = -45;
    return aim * Pose{FistFromNose, AngleAxis(HandlePitch, Axis::Right)};
}

}  // namespace Engine
