/*
 * Makes a head and two hands out of the keyboard and mouse. `Sample` turns the head before
 * walking, so that a stride follows the new direction, and settles mode and side before the hands
 * are moved and reported. Walking moves the tracking space in the world, while the head only turns
 * at a fixed place within it.
 */
#include "engine/xr/desk_device.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "engine/xr/desk/desk_keys.h"
#include "engine/xr/desk/walking.h"
#include "engine/xr/tracking_space.h"

namespace Engine {
namespace {

/// -1, 0 or 1.
float KeyAxis(Key less, Key more) {
    // Holding both keys gives 0.
    const Input& input = Use<Input>();
    return static_cast<float>(input.Held(more)) - static_cast<float>(input.Held(less));
}

}  // namespace

void DeskDevice::Sample(DeviceState& state) {
    Look();
    WalkAbout();
    ChooseHand();

    state.head = {{0, DeviceState::StandingEyeHeight, 0}, Euler(pitch, yaw, 0)};
    state.headTracked = true;
    state.mode = mode;
    MoveHands(state.head);
    working.Report(state);
    idle.Report(state);
}

void DeskDevice::Look() {
    constexpr float DegreesAPixel = 0.18f;
    constexpr float DegreesASecond = 90;
    constexpr float SteepestPitch = 85;

    const Input& input = Use<Input>();
    Vec2 turn = Vec2{KeyAxis(Key::Left, Key::Right), KeyAxis(Key::Down, Key::Up)} * DegreesASecond *
                Time::RealDelta();
    // A drag is already a distance and takes no frame time: 10 pixels turn the view by 1.8 degrees
    // at any frame rate.
    turn += input.DragDelta(MouseButton::Right) * DegreesAPixel;
    yaw = WrapDegrees(yaw + turn.x);
    pitch = std::clamp(pitch - turn.y, -SteepestPitch, SteepestPitch);
}

void DeskDevice::WalkAbout() const {
    // Both are slow enough never to be taken for a teleport.
    constexpr float WalkingSpeed = 1.8f;
    constexpr float RunningSpeed = 3.6f;
    constexpr float LongestStride = 0.2f;
    static const LayerMask Solid = LayerMask::Of({"Solid"});

    const Vec3 wish{KeyAxis(Key::A, Key::D), 0, KeyAxis(Key::S, Key::W)};
    Object* space = TrackingSpace::Current();
    // A wish of zero has no direction and could not be normalised below.
    if (!space || wish == Vec3{0}) return;
    const float speed = Use<Input>().Held(DeskKeys::More) ? RunningSpeed : WalkingSpeed;
    // Normalising keeps diagonals from being faster, and leaving out the pitch keeps the stride
    // level when the user looks down.
    const Vec3 direction = space->Rotation() * Yaw(yaw) * Normalized(wish);
    // The cap holds back a long frame: when running, it takes effect above about 0.056 seconds.
    const float length = std::min(speed * Time::RealDelta(), LongestStride);
    space->SetPosition(Walk(space->Position(), direction * length, Solid));
}

void DeskDevice::ChooseHand() {
    const Input& input = Use<Input>();
    const auto pressed = [&](const auto& binding) { return input.Pressed(binding.first); };
    // Only the sides change places, so the mouse goes on working the same hand state, errand
    // included, on the other side.
    if (input.Pressed(DeskKeys::OtherHand)) std::swap(working.side, idle.side);
    if (input.Pressed(DeskKeys::BareHands)) {
        mode = mode == InputMode::Hands ? InputMode::Controllers : InputMode::Hands;
    }
    // These come after the toggle and overrule it; with both kinds pressed in one frame, the
    // shapes win.
    if (std::ranges::any_of(DeskKeys::Buttons, pressed)) mode = InputMode::Controllers;
    if (std::ranges::any_of(DeskKeys::Shapes, pressed)) mode = InputMode::Hands;
}

void DeskDevice::MoveHands(const Pose& head) {
    const Input& input = Use<Input>();
    mouse.Update(head, TrackingSpace::WorldPose(), mode, working);
    // The idle hand is reset on each call, so a pose for both hands lasts only while its keys are
    // held.
    idle.Rest(head);
    idle.shape = HandShape::Open;

    for (const auto& [key, button] : DeskKeys::Buttons)
        working.buttons.Set(button, input.Held(key));
    // This follows the mouse's update in order to replace the shape chosen there. Of several keys
    // held, the last in the table wins: 1 and 3 together give `Paper`.
    for (const auto& [key, shape] : DeskKeys::Shapes) {
        if (!input.Held(key)) continue;
        working.shape = shape;
        if (!input.Held(DeskKeys::More)) continue;
        idle.shape = shape;
        idle.PointAt(head, head * Axis::Forward);
    }
}

}  // namespace Engine
