#pragma once

#include "engine/math/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Engine {

class Interactor;

/// One interactor raises Hover, any number of Select and Unselect pairs, then Unhover, with a Move
/// each frame between. Cancel takes the place of Unselect when the user did not let go: tracking
/// was lost, or either side was switched off.
enum class PointableEventType { Hover, Unhover, Select, Unselect, Move, Cancel };

/// The enumerator as it is spelled above.
const char* NameOf(PointableEventType type);

struct PointableEvent {
    PointableEventType type;
    Interactor& interactor;
    Pose pose;  ///< In the world: where a ray or a finger meets the surface, or the grabbing hand.
};

/// Where interactables report. Several may share one, so that a thing answers controllers and
/// hands alike.
class PointableElement : public Component {
public:
    Event<const PointableEvent&> whenPointerEventRaised;

    virtual void ProcessPointerEvent(const PointableEvent& event) {
        whenPointerEventRaised.Invoke(event);
    }
};

}  // namespace Engine
