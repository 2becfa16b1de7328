/*
 * Turns one source's position and button state per frame into hover, drag and press calls on scene
 * components. Feed drives it in a fixed order: position, hover changes, moves, drags, then press
 * or release. Delivery goes through Send, and both press targets come from NearestWith. Handlers
 * may call back into the pointer, so state is stored before they are told.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/canvas.h"

namespace Engine {
namespace {

template <typename Handler>
Handler* AsLive(Component& component) {
    return component.ActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Takes the reference by value, so a handler that changes the pointer's own lists or targets does
// not alter whom this loop addresses. A null object gets nothing. An exception is logged for its
// component and the rest still hear the event.
template <typename Handler>
void Send(Ref<Object> object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        try {
            if (auto* handler = AsLive<Handler>(component)) (handler->*method)(event);
        } catch (...) {
            component.LogFailure("a pointer event");
        }
    }
}

template <typename Handler>
Object* NearestWith(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsLive<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

}  // namespace

void Pointer::Feed(const Canvas* canvas, Vec3 worldPoint, bool pressed) {
    const Vec2 before = position;
    if (canvas) {
        position =
            canvas->OnScreen() ? worldPoint : canvas->GetObject().InverseTransformPoint(worldPoint);
    }
    Hover(canvas ? canvas->TargetAt(worldPoint) : nullptr);

    // This runs before Press, so the movement that arrives with a press is not a drag, while the
    // movement that arrives with a release still is.
    if (position != before) {
        for (std::size_t i = 0; i < hovered.size(); ++i) {
            Send(hovered[i], &HoverHandler::OnPointerMove, Describe());
        }
        Send(dragTarget, &DragHandler::OnDrag, Describe());
    }
    // The new state is in `held` before either call, so a handler that cancels during Release does
    // not start a second one.
    if (std::exchange(held, pressed) != pressed) pressed ? Press() : Release();
}

void Pointer::Hover(Object* target) {
    // The old list becomes the one to compare with. Moving from a child to its sibling sends an
    // exit to the first and an enter to the second, while their shared parent is in both lists and
    // hears neither.
    std::swap(hovered, hoveredBefore);
    hovered.clear();
    for (Object* object = target; object; object = object->Parent()) hovered.emplace_back(object);

    // By index, since a handler may switch the source off, which cancels this pointer.
    const auto tellMissing = [&](const auto& from, const auto& other, auto method) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (std::ranges::find(other, from[i]) == other.end()) Send(from[i], method, Describe());
        }
    };
    tellMissing(hoveredBefore, hovered, &HoverHandler::OnPointerExit);
    tellMissing(hovered, hoveredBefore, &HoverHandler::OnPointerEnter);
}

void Pointer::Press() {
    // The two searches are independent: a press on a button inside a draggable list can go to the
    // button and its drags to the list.
    pressTarget = NearestWith<PressHandler>(Target());
    dragTarget = NearestWith<DragHandler>(Target());
    Send(pressTarget, &PressHandler::OnPointerDown, Describe());
}

void Pointer::Release() {
    const Ref<Object> target = std::exchange(pressTarget, nullptr);
    dragTarget = nullptr;
    Send(target, &PressHandler::OnPointerUp, Describe());
    // Describe is asked again after OnPointerUp, so a handler that cancels the pointer there
    // empties the hover list and no click follows.
    if (target && Describe().Hovers(*target)) {
        Send(target, &PressHandler::OnPointerClick, Describe());
    }
}

}  // namespace Engine
