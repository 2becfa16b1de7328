/*
 * Works a simulated hand from the mouse, the wheel and two keys. Each update finds what the cursor
 * is over, starts or ends an errand, and moves `outward` towards 1 during an errand and back
 * towards 0 after it. Gesture and position both follow from `outward`, so they come last.
 * `touchDepth` outlives its errand, so that the hand returns from where it was.
 */
#include "engine/xr/desk/mouse_hand.h"

#include "engine/input/input.h"
#include "engine/system/time.h"
#include "engine/xr/desk/desk_keys.h"

namespace Engine {
namespace {

constexpr float NearestDepth = 0.3f;
constexpr float FurthestDepth = 4;

}  // namespace

void MouseHand::Update(const Pose& head, const Pose& space, InputMode mode, SimulatedHand& hand) {
    constexpr float TravelTime = 0.18f;
    const Cursor cursor = Cursor::SeenFrom(space * head);
    ChooseErrand(cursor, mode);
    TurnWheel();
    // The way takes 0.18 seconds, so a frame of 0.045 covers a quarter of it. Clamping yields
    // exactly 0 and 1, which the comparisons with them elsewhere need.
    outward = Clamp01(outward + (errand == Errand::None ? -1 : 1) * Time::RealDelta() / TravelTime);
    Gesture(hand);
    Place(head, space, cursor, mode, hand);
}

// A running errand blocks new ones. A grab ends as soon as its key is up, a poke only once the
// finger has arrived and the button is up.
void MouseHand::ChooseErrand(const Cursor& cursor, InputMode mode) {
    constexpr float PokeDepth = 0.02f;
    const Input& input = Use<Input>();
    // A click may be over before the finger has got there.
    if (errand == Errand::Poke && outward == 1 && !input.Held(MouseButton::Left)) {
        errand = Errand::None;
    }
    if (errand == Errand::Grab && !input.Held(DeskKeys::Grab)) errand = Errand::None;
    if (errand != Errand::None) return;

    const bool inReach = cursor.distance <= FurthestDepth;
    if (input.Held(DeskKeys::Grab)) {
        errand = Errand::Grab;
        touchDepth = inReach ? cursor.distance : extension;
    } else if (input.Pressed(MouseButton::Left) && mode == InputMode::Hands && inReach &&
               cursor.canvasFacing) {
        errand = Errand::Poke;
        // The finger goes a little past the surface: a canvas at 1.5 is poked to 1.52.
        touchDepth = cursor.distance + PokeDepth;
    }
}

void MouseHand::TurnWheel() {
    constexpr float MetresANotch = 0.04f;
    const float push = Use<Input>().Wheel() * MetresANotch;
    if (push == 0) return;
    // During a grab the wheel moves what is held nearer or further; otherwise it changes how far
    // the arm reaches.
    float& depth = errand == Errand::Grab ? touchDepth : extension;
    depth = std::clamp(depth + push, NearestDepth, FurthestDepth);
}

void MouseHand::Gesture(SimulatedHand& hand) {
    constexpr float FistDuration = 0.35f;
    const Input& input = Use<Input>();
    const bool gripping = errand == Errand::Grab && outward == 1;
    const bool aimingTeleport = input.Held(DeskKeys::Teleport);
    // `hand.shape` is still the one from before this update, so it must be read before it is set
    // below. It keeps the finger pointing on the way back from a poke, after the button is up.
    const bool poking = errand != Errand::Grab && outward > 0 && hand.shape == HandShape::Point;
    fistTime = input.Released(DeskKeys::Teleport) ? FistDuration : fistTime - Time::RealDelta();

    hand.buttons.Set(ControllerButton::Trigger, input.Held(MouseButton::Left));
    hand.buttons.Set(ControllerButton::Grip, gripping);
    hand.stick = {0, aimingTeleport ? 1 : 0};

    if (errand == Errand::Grab) {
        hand.shape = gripping ? HandShape::Pinch : HandShape::Open;
    } else if (aimingTeleport) {
        hand.shape = HandShape::Paper;
    } else if (fistTime > 0) {
        hand.shape = HandShape::Rock;
    } else {
        hand.shape = poking || input.Held(MouseButton::Left) ? HandShape::Point : HandShape::Open;
    }
}

void MouseHand::Place(const Pose& head, const Pose& space, const Cursor& cursor, InputMode mode,
                      SimulatedHand& hand) const {
    const float depth = outward > 0 ? touchDepth : cursor.distance;
    // The ray is in the world and the hand in tracking space, hence the inverse.
    const Vec3 point = space.Inverse() * cursor.ray.PointAt(depth);
    hand.PointAt(head, point, extension);
    if (outward == 0) return;
    // `PointAt` has to come first, as its rotation turns the touch offset. Taking the offset away
    // puts the touching part, not the aim's origin, on the point.
    const Vec3 touching = point - hand.aim.rotation * hand.TouchOffset(mode);
    hand.aim.position = Lerp(hand.aim.position, touching, glm::smoothstep(0.f, 1.f, outward));
}

}  // namespace Engine
