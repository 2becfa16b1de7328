#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_event.h"

namespace Game {

/// Clicks on a release: by a finger whenever it pokes the button, by a ray only over the button.
class VRButtonClickTrigger final : public Engine::Component, public Engine::PressHandler {
public:
    Engine::Event<> onClick;

private:
    void OnPointerUp(const Engine::PointerEvent& event) override;
};

}  // namespace Game
