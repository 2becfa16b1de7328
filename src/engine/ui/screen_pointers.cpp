/*
 * Fits canvases to the screen in one phase and feeds the mouse and touch pointers in another. Each
 * pointer keeps its state between frames, so the same one must be fed for the same finger.
 * FeedScreen picks the canvas, and Pointer turns the result into events.
 */
#include "engine/ui/screen_pointers.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

/// Feeds the topmost canvas that has a target there, or else any, so that a drag goes on.
void FeedScreen(Pointer& pointer, Vec2 position, bool pressed) {
    const Vec3 point{position, 0};
    const Canvas* any = nullptr;
    const Canvas* hit = nullptr;
    ForEach<Canvas>([&](const Canvas& canvas) {
        if (!canvas.OnScreen()) return;
        any = &canvas;
        // With equal sorting orders the canvas visited later wins. TargetAt is asked only of
        // canvases that could replace the current hit.
        const bool above = !hit || canvas.sortingOrder >= hit->sortingOrder;
        if (above && canvas.TargetAt(point)) hit = &canvas;
    });
    pointer.Feed(hit ? hit : any, point, pressed);
}

}  // namespace

void ScreenPointers::Run(Phase phase) {
    if (phase == Phase::Tracking) ForEach<Canvas>([](Canvas& canvas) { canvas.FitScreen(); });
    if (phase != Phase::PointerEvents) return;
    FeedMouse();
    FeedTouches();
}

void ScreenPointers::FeedTouches() {
    for (const Touch& touch : Use<Input>().Touches()) {
        // The pointer is made on a finger's first touch and found again in later frames.
        Pointer& finger = fingers.try_emplace(touch.fingerId, touch.fingerId).first->second;
        const bool down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        // An ended touch is fed once more with the button up, so it can click, and then leaves
        // what it hovered. A cancelled one goes straight to Cancel, which clears the hover first
        // and so gives no click.
        if (touch.phase != TouchPhase::Canceled) FeedScreen(finger, touch.position, down);
        if (!down) finger.Cancel();
    }
}

void ScreenPointers::FeedMouse() {
    const Input& input = Use<Input>();
    if (!input.Touches().empty()) {
        // The flag outlasts the touch, until the mouse moves or its left button is pressed with no
        // touch present.
        mouseFollowedTouch = true;
    } else if (input.MouseDelta() != Vec2{0} || input.Pressed(MouseButton::Left)) {
        mouseFollowedTouch = false;
    }
    if (mouseFollowedTouch) return mouse.Cancel();
    FeedScreen(mouse, input.MousePosition(), input.Held(MouseButton::Left));
}

}  // namespace Engine
