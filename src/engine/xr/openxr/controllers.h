#pragma once

#include "engine/xr/device_state.h"
#include "engine/xr/openxr/instance.h"

namespace Engine::OpenXr {

/// The actions, their bindings for each kind of controller, and the reading of them.
class Controllers {
public:
    enum Action { GripPose, AimPose, Trigger, Grip, One, Two, Start, Stick, ActionCount };

    Controllers(const Instance& instance, XrSession session);

    void Sample(const Moment& moment, PerHand<ControllerState>& controllers);

    /// Whether a tracked controller has a stick. One without may be a bare hand that the runtime
    /// passes off as a controller.
    bool StickInHand() const { return stickInHand; }

private:
    void CreateActions();
    void SuggestBindings(const Instance& instance);
    Space CreateSpace(Action action, HandSide side) const;
    void Sample(const Moment& moment, HandSide side, ControllerState& controller);

    template <typename State>
    State Read(auto get, XrStructureType type, Action action, HandSide side) const;

    XrSession session;
    PerHand<XrPath> handPaths;
    Owned<XrActionSet, xrDestroyActionSet> set;
    std::array<XrAction, ActionCount> actions{};  ///< The set owns them.
    PerHand<Space> gripSpaces;
    PerHand<Space> aimSpaces;
    bool stickInHand = false;
};

}  // namespace Engine::OpenXr
