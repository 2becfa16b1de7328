/*
 * Gives each interactor its own pointer on the canvas, so that several can work it at once. Events
 * that end contact cancel that pointer, the others feed it a position and a press, and listeners
 * hear of the event afterwards.
 */
#include "engine/interaction/pointable_canvas.h"

#include "engine/interaction/interactor.h"
#include "engine/interaction/surface_interactable.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Engine {

void PointableCanvas::ProcessPointerEvent(const PointableEvent& event) {
    Pointer& pointer = PointerOf(event.interactor);
    if (event.type == PointableEventType::Cancel || event.type == PointableEventType::Unhover) {
        pointer.Cancel();
    } else {
        // The press comes from the interactor, which changes its flag before it raises Select or
        // Unselect, so it already fits the event.
        pointer.Feed(GetObject().GetComponent<Canvas>(), event.pose.position,
                     event.interactor.Selecting());
    }
    PointableElement::ProcessPointerEvent(event);
}

// Finds or makes the pointer of an interactor. In a list the returned reference stays valid while
// other sources come and go.
Pointer& PointableCanvas::PointerOf(Interactor& interactor) {
    constexpr int FirstId = 100;  // Above those of any touch.
    sources.remove_if([](const Source& source) { return !source.interactor; });
    for (Source& source : sources) {
        if (source.interactor == &interactor) return source.pointer;
    }
    // An object with id 7 gets pointer 107.
    sources.push_back({interactor, Pointer{FirstId + interactor.GetObject().Id()}});
    return sources.back().pointer;
}

void MakeCanvasPointable(Object& canvas, Object& surface) {
    auto& pointable = canvas.AddComponent<PointableCanvas>();
    const auto wire = [&](SurfaceInteractable& interactable) {
        interactable.surface = surface;
        interactable.pointableElement = pointable;
    };
    wire(canvas.AddComponent<RayInteractable>());
    wire(canvas.AddComponent<PokeInteractable>());
}

}  // namespace Engine
