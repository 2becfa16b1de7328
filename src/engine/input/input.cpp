/*
 * Queues the platform's reports and applies them in order, once a frame, in the input phase. Run
 * first clears what lasted one frame, then stops at the first report that would hide an earlier
 * change; it and those behind it wait, so a press and release that arrive together show on
 * successive frames. At the end a lone touch is made to move the mouse and hold its left button.
 */
#include "engine/input/input.h"

namespace Engine {
namespace {

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void Input::ReportKey(Key key, bool down) {
    // Slots from KeySlots on belong to the mouse buttons, so a key that large is dropped.
    if (static_cast<std::size_t>(key) >= KeySlots) return;
    reports.push_back({Report::Kind::Switch, static_cast<std::int64_t>(Slot(key)), {}, down});
}

void Input::ReportButton(MouseButton button, bool down) {
    reports.push_back({Report::Kind::Switch, static_cast<std::int64_t>(Slot(button)), {}, down});
}

void Input::ReportMouse(Vec2 position) { reports.push_back({Report::Kind::Mouse, 0, position}); }

void Input::ReportWheel(float notches) {
    reports.push_back({Report::Kind::Wheel, 0, {0, notches}});
}

void Input::ReportTouch(std::int64_t finger, Vec2 position) {
    reports.push_back({Report::Kind::Touch, finger, position});
}

void Input::ReportTouchEnd(std::int64_t finger, bool canceled) {
    reports.push_back({Report::Kind::TouchEnd, finger, {}, canceled});
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    pressed.reset();
    released.reset();
    mouseDelta = Vec2{0};
    dragDelta.fill(Vec2{0});
    wheel = 0;
    AgeTouches();

    auto next = reports.begin();
    while (next != reports.end() && Apply(*next)) ++next;
    reports.erase(reports.begin(), next);
    MirrorSingleTouch();
}

void Input::AgeTouches() {
    // A lifted touch has been shown for one frame and goes now. Both lists share their indices, so
    // both lose the same entry; going backwards keeps the remaining indices right.
    for (auto i = std::ssize(touches) - 1; i >= 0; --i) {
        if (!HasLifted(touches[i])) continue;
        touches.erase(touches.begin() + i);
        deviceFingers.erase(deviceFingers.begin() + i);
    }
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
}

bool Input::Apply(const Report& report) {
    switch (report.kind) {
    case Report::Kind::Switch: {
        const auto slot = static_cast<std::size_t>(report.id);
        if (pressed[slot] || released[slot]) return false;
        SetSwitch(slot, report.flag);
        return true;
    }
    case Report::Kind::Mouse:
        if (mouseSeen) {
            const Vec2 moved = report.value - mousePosition;
            mouseDelta += moved;
            for (std::size_t button = 0; button < MouseButtons; ++button) {
                if (held[KeySlots + button]) dragDelta[button] += moved;
            }
        }
        mousePosition = report.value;
        mouseSeen = true;
        return true;
    case Report::Kind::Wheel: wheel += report.value.y; return true;
    default: return ApplyTouch(report);
    }
}

bool Input::ApplyTouch(const Report& report) {
    const bool lifts = report.kind == Report::Kind::TouchEnd;
    const auto known = std::ranges::find(deviceFingers, report.id);
    if (known == deviceFingers.end()) {
        if (lifts) return true;
        // The new finger waits a frame, so that MirrorSingleTouch sees the old one end as a lone
        // touch.
        if (touches.size() == 1 && HasLifted(touches.front())) return false;
        // The lowest free number: with 0 and 2 in use the new touch gets 1.
        int id = 0;
        while (std::ranges::count(touches, id, &Touch::fingerId) > 0) ++id;
        touches.push_back({id, report.value});
        deviceFingers.push_back(report.id);
        return true;
    }

    Touch& touch = touches[known - deviceFingers.begin()];
    // A move now would overwrite Began, and an end would hide it.
    if (touch.phase == TouchPhase::Began || HasLifted(touch)) return false;
    if (lifts) {
        touch.phase = report.flag ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (touch.position != report.value) {
        touch = {touch.fingerId, report.value, TouchPhase::Moved};
    }
    return true;
}

void Input::SetSwitch(std::size_t slot, bool down) {
    if (held[slot] == down) return;
    held[slot] = down;
    (down ? pressed : released)[slot] = true;
}

void Input::MirrorSingleTouch() {
    const bool single = touches.size() == 1;
    if (single) {
        // Counted only once the touch holds the button, so the jump to where a finger lands is no
        // movement.
        if (touchHoldsButton) mouseDelta += touches.front().position - mousePosition;
        mousePosition = touches.front().position;
    }
    const bool holds = single && !HasLifted(touches.front());
    // Only on a change; otherwise each frame without a touch would release a real mouse button.
    if (holds != touchHoldsButton) SetSwitch(Slot(MouseButton::Left), holds);
    touchHoldsButton = holds;
}

}  // namespace Engine
