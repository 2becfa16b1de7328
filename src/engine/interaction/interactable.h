#pragma once

#include <vector>

#include "engine/interaction/pointable_element.h"

namespace Engine {

enum class InteractableState { Normal, Hover, Select, Disabled };

/// The enumerator as it is spelled above.
const char* NameOf(InteractableState state);

/// Something that one kind of interactor can hover and select. Switching it off cancels them.
class Interactable : public Component {
public:
    Ref<PointableElement> pointableElement;  ///< Optional; hears of each interactor separately.

    Event<> whenHover;     ///< The first interactor has arrived.
    Event<> whenUnhover;   ///< The last one has left.
    Event<> whenSelect;    ///< The first one has pressed.
    Event<> whenUnselect;  ///< The last one has let go, or was cancelled.

    InteractableState State() const;

    /// Makes every interactor that is selecting this let go, with an Unselect.
    void ForceRelease();

protected:
    void OnDisable() override;

private:
    friend class Interactor;

    void Receive(const PointableEvent& event);

    std::vector<Ref<Interactor>> hovering;  ///< Those that are selecting too.
    int selecting = 0;
};

}  // namespace Engine
