#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"
#include "engine/scene/service.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  ///< The lowest that was free when the finger came down.
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The desk's keyboard, mouse and touch screen, constant through a frame: `Use<Input>()`.
/// Positions are pixels from the screen's bottom left. A single touch is also the left button.
class Input final : public Service {
public:
    bool Held(Key key) const { return held[Slot(key)]; }
    bool Pressed(Key key) const { return pressed[Slot(key)]; }    ///< Went down this frame.
    bool Released(Key key) const { return released[Slot(key)]; }  ///< Went up this frame.

    bool Held(MouseButton button) const { return held[Slot(button)]; }
    bool Pressed(MouseButton button) const { return pressed[Slot(button)]; }
    bool Released(MouseButton button) const { return released[Slot(button)]; }

    Vec2 MousePosition() const { return mousePosition; }
    Vec2 MouseDelta() const { return mouseDelta; }
    /// The part of this frame's motion that the mouse made while `button` was down, so that a
    /// drag keeps every pixel even when its press and first moves come in one frame.
    Vec2 DragDelta(MouseButton button) const { return dragDelta[ButtonIndex(button)]; }
    /// Notches turned this frame, positive away from the user.
    float Wheel() const { return wheel; }
    /// The wheel as an axis: a tenth a notch.
    float ScrollAxis() const { return wheel / 10; }

    /// In the order they came down. A finger that lifts is listed one last time.
    std::span<const Touch> Touches() const { return touches; }

    /// The window and scripts report here. A report shows from the next frame on. A second change
    /// of the same button or finger waits a frame more, so that no click or tap is ever lost.
    void ReportKey(Key key, bool down);
    void ReportButton(MouseButton button, bool down);
    void ReportMouse(Vec2 position);
    void ReportWheel(float notches);
    /// `finger` is any number by which the device tells its fingers apart.
    void ReportTouch(std::int64_t finger, Vec2 position);
    void ReportTouchEnd(std::int64_t finger, bool canceled = false);

    void Run(Phase phase) override;

private:
    static constexpr std::size_t KeySlots = 256;
    static constexpr std::size_t MouseButtons = 3;
    using Switches = std::bitset<KeySlots + MouseButtons>;

    struct Report {
        enum class Kind { Switch, Mouse, Wheel, Touch, TouchEnd } kind;
        std::int64_t id = 0;
        Vec2 value{0};
        bool flag = false;
    };

    static std::size_t Slot(Key key) { return static_cast<std::size_t>(key) % KeySlots; }
    static std::size_t Slot(MouseButton b) { return KeySlots + ButtonIndex(b); }
    static std::size_t ButtonIndex(MouseButton b) { return static_cast<std::size_t>(b); }

    void AgeTouches();
    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool ApplyTouch(const Report& report);
    void SetSwitch(std::size_t slot, bool down);
    void MirrorSingleTouch();

    std::vector<Report> reports;
    Switches held, pressed, released;
    Vec2 mousePosition{0};
    Vec2 mouseDelta{0};
    std::array<Vec2, MouseButtons> dragDelta{};
    bool mouseSeen = false;
    float wheel = 0;
    std::vector<Touch> touches;
    std::vector<std::int64_t> deviceFingers;  ///< Beside `touches`.
    bool touchHoldsButton = false;
};

}  // namespace Engine
