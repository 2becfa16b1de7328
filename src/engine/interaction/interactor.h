#pragma once

#include <optional>

#include "engine/interaction/interactable.h"
#include "engine/xr/hand_joints.h"

namespace Engine {

/// One hand's way of reaching things: it hovers one interactable at a time, and selects it from
/// the beginning of a press to its end. A press that began elsewhere selects nothing.
class Interactor : public Component {
public:
    HandSide side = HandSide::Right;

    /// What it hovers or selects, or null.
    Interactable* Target() const { return target.Get(); }
    bool Selecting() const { return selecting && target; }

    /// Lets go with an Unselect. It takes a new press to select again.
    void ForceRelease();
    /// Leaves its target; a selection ends with a Cancel.
    void Cancel();

protected:
    struct Reading {
        Interactable* candidate = nullptr;  ///< Ignored while selecting.
        Pose pose;
        bool pressed = false;
    };

    /// This frame's input; none while the device is not tracked.
    virtual std::optional<Reading> Read() = 0;

    void OnEnable() override;
    void OnDisable() override { Cancel(); }

private:
    friend class Interactions;

    void Drive();
    void Raise(PointableEventType type);
    void EndSelection(PointableEventType type);

    Ref<Interactable> target;
    Pose pose;
    bool selecting = false;
    bool wasPressed = true;
};

}  // namespace Engine
