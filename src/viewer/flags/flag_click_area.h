#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Viewer {

/// What a click area can hand its click to in place of its flag.
class FlagClickReceiver {
public:
    virtual void OnClick() = 0;

protected:
    ~FlagClickReceiver() = default;
};

/// A clickable part of a flag's view. A press and release of one pointer clicks, unless the
/// pointer left the part or moved more than a twentieth of an inch meanwhile, as it does when the
/// press drags the camera round.
class FlagClickArea final : public Engine::Component,
                            public Engine::PressHandler,
                            public Engine::HoverHandler {
public:
    static constexpr float MaxClickTravel = 0.05f;  ///< Inches.

    /// When set, its `FlagClickReceiver`s take the click; else the nearest flag above.
    Engine::Ref<Engine::Object> clickReceiver;

    void OnFlagClick();

private:
    static constexpr int NoPointer = -1;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerMove(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    bool Pressed(const Engine::PointerEvent& event) const {
        return pointerDown && event.pointerId == pointerId;
    }
    void Cancel();

    bool pointerDown = false;
    Engine::Vec2 pointerDownPosition{0};
    int pointerId = NoPointer;
};

}  // namespace Viewer
