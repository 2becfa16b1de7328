/*
 * Keeps the two hand trackers together with the extension function that reads them, loaded once at
 * construction.
 */
#pragma once

#include "engine/xr/device_state.h"
#include "engine/xr/openxr/instance.h"

namespace Engine::OpenXr {

/// Bare hands. Where the runtime tracks none, they stay untracked.
class HandTrackers {
public:
    HandTrackers(const Instance& instance, XrSession session);

    void Sample(const Moment& moment, const Pose& head, PerHand<HandState>& hands) const;

private:
    using Tracker = std::unique_ptr<XrHandTrackerEXT_T, PFN_xrDestroyHandTrackerEXT>;

    bool Locate(const Moment& moment, HandSide side, HandJoints& joints) const;

    PFN_xrLocateHandJointsEXT locate = nullptr;
    // The deleter is a plain function pointer, so it needs a value even here. It is not called
    // while the handle is null.
    PerHand<Tracker> trackers{{nullptr, nullptr}, {nullptr, nullptr}};
};

}  // namespace Engine::OpenXr
