#pragma once

#include <list>

#include "engine/interaction/pointable_element.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Turns rays and pokes into the pointer events of the canvas on its own object.
class PointableCanvas final : public PointableElement {
public:
    void ProcessPointerEvent(const PointableEvent& event) override;

private:
    struct Source {
        Ref<Interactor> interactor;
        Pointer pointer;
    };

    Pointer& PointerOf(Interactor& interactor);

    std::list<Source> sources;
};

/// Lets rays and fingers work a canvas. `surface` is an object whose unit square covers it.
void MakeCanvasPointable(Object& canvas, Object& surface);

}  // namespace Engine
