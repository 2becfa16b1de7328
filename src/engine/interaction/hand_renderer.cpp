/*
 * Skins one tracked hand with tubes laid along its joints and renews them each frame. `LateUpdate`
 * hides the renderer while the hand is not tracked; otherwise it turns the joints along their
 * bones, lays palm, thumb and fingers into `skin`, and passes the result to the mesh. The parts
 * come in the same order with the same number of sections each time, which lets later frames
 * replace only positions and normals.
 */
#include "engine/interaction/hand_renderer.h"

#include "engine/xr/xr_input.h"

namespace Engine {
namespace {

using enum HandJoint;

// Relies on the joints of a digit following one another in `HandJoint`, from its base to its tip.
HandJoint After(HandJoint joint, int steps) {
    return static_cast<HandJoint>(static_cast<int>(joint) + steps);
}

Pose Between(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), from.rotation};
}

/// Skins three bones from `first` on: each joint gets a section that halves its bend, and each
/// bone two of its own, which keeps the bones straight and the knuckles round.
void LayDigit(TubeMesh& skin, const HandJoints& joints, HandJoint first,
              const std::array<float, 4>& radii, Color color) {
    constexpr float Near = 0.3f, Far = 0.7f, Waist = 0.96f;
    constexpr Vec2 Oval{1, 0.94f};
    // Three for each of the three bones, at 0, 0.3 and 0.7 of its length. The tip joint has no
    // section of its own.
    std::array<TubeSection, 9> sections;
    // Starts as the first joint's own rotation, so there is no bend to halve there.
    Quat before = joints[first].rotation;
    for (int bone = 0; bone < 3; ++bone) {
        const Pose& from = joints[After(first, bone)];
        const Pose& to = joints[After(first, bone + 1)];
        // Between radii of 0.010 and 0.008 the value at 0.3 is 0.0094, which the waist narrows to
        // about 0.0090.
        const auto radius = [&](float t) { return Oval * Lerp(radii[bone], radii[bone + 1], t); };
        sections[3 * bone] = {{from.position, Slerp(before, from.rotation, 0.5f)}, radius(0)};
        sections[3 * bone + 1] = {Between(from, to, Near), radius(Near) * Waist};
        sections[3 * bone + 2] = {Between(from, to, Far), radius(Far) * Waist};
        before = from.rotation;
    }
    skin.Add(sections, {radii.front(), radii.back()}, color);
}

}  // namespace

void HandRenderer::LateUpdate() {
    const HandState& hand = Use<XrInput>().Hand(side);
    renderer->SetEnabled(hand.tracked);
    if (!hand.tracked) return;

    // A copy, so that turning the joints leaves the shared hand state as it was tracked.
    HandJoints joints = hand.joints;
    for (Pose& joint : joints.poses) joint = AlongBone(side, joint);
    skin.Clear();
    LayPalm(joints);
    LayThumb(joints);
    LayFinger(joints, IndexProximal, 0.0102f);
    LayFinger(joints, MiddleProximal, 0.0104f);
    LayFinger(joints, RingProximal, 0.0098f);
    LayFinger(joints, LittleProximal, 0.0088f);

    // The first tracked frame finds no mesh and goes on to build one; later frames only move its
    // vertices.
    if (mesh) return mesh->SetVertices(skin.Data().positions, skin.Data().normals);
    renderer->mesh = mesh = std::make_shared<Mesh>(skin.Data());
}

void HandRenderer::LayPalm(const HandJoints& joints) {
    const Pose& wrist = joints[Wrist];
    const Vec3 index = joints[IndexProximal].position, little = joints[LittleProximal].position;
    // The joints lie within the fingers, so the palm reaches past the outer two: knuckles 0.06
    // apart give a half width of 0.0395.
    const float halfWidth = glm::distance(index, little) / 2 + 0.0095f;

    // The row of knuckles slants back and down toward the little finger.
    const Vec3 across = Normalized(side == HandSide::Right ? little - index : index - little);
    const Pose palm = joints[Palm];
    // `across` points to the hand's right for either side, so the turn from `palm.Right()` is only
    // the slant of the knuckles and not a half turn.
    const Pose knuckles{(index + little) / 2.0f + palm.Up() * 0.001f,
                        FromToRotation(palm.Right(), across) * palm.rotation};
    // `t` runs from 0 at the wrist to 1 at the knuckles and blends position and rotation together;
    // `sag` shifts the section toward the side that the palm faces.
    const auto along = [&](float t, float sag) {
        return Pose{Lerp(wrist.position, knuckles.position, t) - palm.Up() * sag,
                    Slerp(wrist.rotation, knuckles.rotation, t)};
    };
    // Follows the wrist's own axis back toward the forearm, so the cuff turns with the wrist.
    const auto behind = [&](float metres) { return wrist * Pose{Axis::Forward * -metres}; };

    const std::array<TubeSection, 6> hand{{{behind(0.015f), {0.027f, 0.019f}, 0.2f},
                                           {along(0.05f, 0), {0.028f, 0.019f}, 0.2f},
                                           {along(0.28f, 0.003f), {halfWidth * 0.9f, 0.02f}, 0.4f},
                                           {along(0.55f, 0.002f), {halfWidth, 0.0175f}, 0.6f},
                                           {along(0.8f, 0.001f), {halfWidth, 0.0152f}, 0.7f},
                                           {knuckles, {halfWidth, 0.0135f}, 0.7f}}};
    skin.Add(hand, {0.002f, 0.016f}, skinColor);
    // Wider than the skin it surrounds, 0.031 against 0.027 and 0.028, so that the skin does not
    // show through it.
    const std::array<TubeSection, 2> cuff{
        {{behind(0.03f), {0.031f, 0.023f}, 0.2f}, {behind(0.008f), {0.031f, 0.023f}, 0.2f}}};
    skin.Add(cuff, {0.004f, 0.004f}, cuffColor);
}

void HandRenderer::LayFinger(const HandJoints& joints, HandJoint knuckle, float radius) {
    // Tapers from knuckle to tip: the index finger's 0.0102 goes from about 0.0112 down to 0.0084.
    LayDigit(skin, joints, knuckle, {radius * 1.1f, radius, radius * 0.9f, radius * 0.82f},
             skinColor);
}

void HandRenderer::LayThumb(const HandJoints& joints) {
    // Begins at the metacarpal, because the thumb's three bones include the one at the side of the
    // palm.
    LayDigit(skin, joints, ThumbMetacarpal, {0.018f, 0.013f, 0.0112f, 0.0095f}, skinColor);
}

}  // namespace Engine
