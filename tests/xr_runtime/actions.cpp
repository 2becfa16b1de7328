/*
 * Serves OpenXR's action calls from the hand states in Global().device. A program creates a set
 * and its actions, suggests bindings for an interaction profile, and attaches the set to a
 * session, after which the set takes no more actions or bindings. SyncActions copies the hands
 * into the session. The GetActionState calls read that copy through Readable, which checks the
 * request, and ForEachBound, which walks the bindings of the device's current profile.
 * LocateAction uses the same walk but takes the pose from the device as it is now.
 */
#include <fmt/format.h>

#include "profiles.h"
#include "runtime.h"

namespace TestXr {
namespace {

struct Action;

struct ActionSet : Object {
    Instance* instance = nullptr;
    // Null until AttachSessionActionSets. From then on it bars new actions and bindings, and reads
    // must come from this very session.
    Session* attachedTo = nullptr;
    std::vector<Action*> actions;  ///< Owned: they die with the set.

    ~ActionSet() override;
};

struct Action : Object {
    ActionSet* set = nullptr;
    XrActionType type{};
    // The subaction paths given at creation. Readable refuses a hand that is not among them, so an
    // empty list allows only XR_NULL_PATH.
    std::vector<XrPath> hands;

    // Leaves the set's list, so the set must still be alive here. DestroyAction relies on this to
    // leave no dangling pointer behind.
    ~Action() override { std::erase(set->actions, this); }
};

// Each delete takes its action off the list through ~Action, which is what ends the loop. A loop
// with iterators would break, as the list shrinks under it.
ActionSet::~ActionSet() {
    while (!actions.empty()) delete actions.back();
}

// Float and boolean actions are both Scalar, so either can be bound to the same input;
// GetActionStateBoolean applies a threshold to the value.
InputKind KindOf(XrActionType type) {
    if (type == XR_ACTION_TYPE_POSE_INPUT) return InputKind::Pose;
    return type == XR_ACTION_TYPE_VECTOR2F_INPUT ? InputKind::Vector : InputKind::Scalar;
}

XrResult CreateActionSet(XrInstance handle, const XrActionSetCreateInfo* info, XrActionSet* made) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    if (!Typed(info, XR_TYPE_ACTION_SET_CREATE_INFO) || !made || info->actionSetName[0] == 0 ||
        info->localizedActionSetName[0] == 0) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateActionSet: a malformed request");
    }
    // The checks come before the allocation, so a refused request makes nothing and leaves `made`
    // unwritten.
    auto* set = new ActionSet;
    set->instance = instance;
    *made = HandleOf<XrActionSet>(set);
    return XR_SUCCESS;
}

XrResult DestroyActionSet(XrActionSet handle) {
    ActionSet* set = Find<ActionSet>(handle);
    if (!set) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroyActionSet: no such set");
    delete set;
    return XR_SUCCESS;
}

XrResult CreateAction(XrActionSet handle, const XrActionCreateInfo* info, XrAction* made) {
    ActionSet* set = Find<ActionSet>(handle);
    if (!set) return Fault(XR_ERROR_HANDLE_INVALID, "xrCreateAction: no such set");
    if (!Typed(info, XR_TYPE_ACTION_CREATE_INFO) || !made || info->actionName[0] == 0) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateAction: a malformed request");
    }
    if (set->attachedTo) {
        return Fault(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "xrCreateAction after attaching");
    }
    auto* action = new Action;
    action->set = set;
    action->type = info->actionType;
    // Copied, as the array belongs to the caller. A count of 0 gives an empty list.
    action->hands.assign(info->subactionPaths, info->subactionPaths + info->countSubactionPaths);
    set->actions.push_back(action);
    *made = HandleOf<XrAction>(action);
    return XR_SUCCESS;
}

XrResult DestroyAction(XrAction handle) {
    Action* action = Find<Action>(handle);
    if (!action) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroyAction: no such action");
    delete action;
    return XR_SUCCESS;
}

// Checks all bindings before it stores any: one bad entry refuses the whole request and leaves the
// profile's earlier bindings as they were. A request that passes replaces them instead of adding
// to them.
XrResult SuggestInteractionProfileBindings(XrInstance handle,
                                           const XrInteractionProfileSuggestedBinding* info) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    if (!Typed(info, XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING) ||
        info->interactionProfile >= instance->paths.size() || info->countSuggestedBindings == 0) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrSuggestInteractionProfileBindings");
    }
    const std::string profile = instance->paths[info->interactionProfile];
    if (!KnownProfile(profile)) return XR_ERROR_PATH_UNSUPPORTED;
    std::vector<XrActionSuggestedBinding> kept;
    for (std::uint32_t i = 0; i < info->countSuggestedBindings; ++i) {
        const XrActionSuggestedBinding& binding = info->suggestedBindings[i];
        const Action* action = Find<Action>(binding.action);
        if (!action || binding.binding >= instance->paths.size()) {
            return Fault(XR_ERROR_VALIDATION_FAILURE, "xrSuggestInteractionProfileBindings");
        }
        if (action->set->attachedTo) {
            return Fault(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED,
                         "xrSuggestInteractionProfileBindings after attaching");
        }
        const std::string& path = instance->paths[binding.binding];
        const auto input = InputAt(profile, path);
        // The input must exist in this profile and be of the action's kind; a pose action on a
        // scalar input is refused. ForEachBound relies on this when it dereferences what InputAt
        // returns.
        if (!input || input->second.kind != KindOf(action->type)) {
            return Fault(XR_ERROR_PATH_UNSUPPORTED,
                         fmt::format("{} has no input {} for such an action", profile, path));
        }
        kept.push_back(binding);
    }
    instance->bindings[info->interactionProfile] = std::move(kept);
    return XR_SUCCESS;
}

XrResult AttachSessionActionSets(XrSession handle, const XrSessionActionSetsAttachInfo* info) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO) || info->countActionSets == 0) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrAttachSessionActionSets");
    }
    if (session->attached) {
        return Fault(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "xrAttachSessionActionSets twice");
    }
    for (std::uint32_t i = 0; i < info->countActionSets; ++i) {
        ActionSet* set = Find<ActionSet>(info->actionSets[i]);
        if (!set) return Fault(XR_ERROR_HANDLE_INVALID, "xrAttachSessionActionSets: no such set");
        set->attachedTo = session;
    }
    session->attached = true;
    return XR_SUCCESS;
}

XrResult SyncActions(XrSession handle, const XrActionsSyncInfo* info) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_ACTIONS_SYNC_INFO)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrSyncActions: a malformed request");
    }
    // The listed sets are checked before the session's hands are touched, so a refused sync leaves
    // the last copy in place.
    for (std::uint32_t i = 0; i < info->countActiveActionSets; ++i) {
        const ActionSet* set = Find<ActionSet>(info->activeActionSets[i].actionSet);
        if (!set || set->attachedTo != session) {
            return Fault(XR_ERROR_ACTIONSET_NOT_ATTACHED, "xrSyncActions of an unattached set");
        }
    }
    // Cleared first, so an unfocused session does not keep reading values from before it lost
    // focus. XR_SESSION_NOT_FOCUSED is a success code in OpenXR, not a failure.
    session->synced = {};
    if (session->state != XR_SESSION_STATE_FOCUSED) return XR_SESSION_NOT_FOCUSED;
    // A copy: reads give the same values until the next sync, whatever the device does meanwhile.
    session->synced = Global().device.hands;
    return XR_SUCCESS;
}

/// The action, if the program may read it as `type` for `hand` on this session.
XrResult Readable(Session* session, const XrActionStateGetInfo* info, XrActionType type,
                  const void* state, XrStructureType stateType, const Action*& action) {
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (const XrResult lost = LostResult(*session); XR_FAILED(lost)) return lost;
    if (!Typed(info, XR_TYPE_ACTION_STATE_GET_INFO) || !Typed(state, stateType)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrGetActionState: a malformed request");
    }
    // Set before the remaining checks, so callers may use it only when the result is XR_SUCCESS.
    action = Find<Action>(info->action);
    if (!action) return Fault(XR_ERROR_HANDLE_INVALID, "xrGetActionState: no such action");
    if (action->set->attachedTo != session) {
        return Fault(XR_ERROR_ACTIONSET_NOT_ATTACHED, "xrGetActionState before attaching");
    }
    if (action->type != type) {
        return Fault(XR_ERROR_ACTION_TYPE_MISMATCH, "xrGetActionState of the wrong type");
    }
    // XR_NULL_PATH means any hand. An action made for the left hand only is refused for the right.
    if (info->subactionPath != XR_NULL_PATH &&
        std::ranges::count(action->hands, info->subactionPath) == 0) {
        return Fault(XR_ERROR_PATH_UNSUPPORTED, "xrGetActionState for a hand it was not made for");
    }
    return XR_SUCCESS;
}

/// Calls `read(hand, input)` for each input bound to the action on the wanted hands.
void ForEachBound(const Session& session, const Action& action, XrPath wanted, auto read) {
    const Instance& instance = *session.instance;
    // Looked up on each call by the profile the device has now, so a change of profile changes the
    // bindings at once. Without suggestions for that profile nothing is called, and the action
    // reads as inactive.
    const auto bindings = instance.bindings.find(instance.FindPath(Global().device.profile));
    if (bindings == instance.bindings.end()) return;
    for (const XrActionSuggestedBinding& binding : bindings->second) {
        if (Find<Action>(binding.action) != &action) continue;
        const auto input = InputAt(Global().device.profile, instance.paths[binding.binding]);
        // Not empty, as SuggestInteractionProfileBindings stores only bindings whose input exists
        // in this profile. `side` indexes both the hands and HandPaths.
        const auto& [side, found] = *input;
        const Hand& hand = session.synced[side];
        const XrPath handPath = instance.FindPath(HandPaths[side]);
        // A hand that was not connected at the last sync gives no call, so the callers' defaults
        // stand.
        if (!hand.connected || (wanted != XR_NULL_PATH && wanted != handPath)) continue;
        read(hand, std::string(found.name));
    }
}

// An input the hand has no entry for reads as 0, though the action still counts as active.
float ValueOf(const Hand& hand, const std::string& input) {
    const auto found = hand.inputs.find(input);
    return found == hand.inputs.end() ? 0.0f : found->second;
}

XrResult GetActionStateFloat(XrSession handle, const XrActionStateGetInfo* info,
                             XrActionStateFloat* state) {
    Session* session = LiveSession(handle);
    const Action* action = nullptr;
    if (const XrResult bad = Readable(session, info, XR_ACTION_TYPE_FLOAT_INPUT, state,
                                      XR_TYPE_ACTION_STATE_FLOAT, action);
        XR_FAILED(bad)) {
        return bad;
    }
    // Reset before the walk, which may make no call at all; `state` is the caller's and may hold
    // old values.
    state->isActive = XR_FALSE;
    state->currentState = 0;
    ForEachBound(*session, *action, info->subactionPath, [&](const Hand& hand, const auto& input) {
        state->isActive = XR_TRUE;
        // The largest bound value wins: 0.3 on the left and 0.8 on the right give 0.8 for
        // XR_NULL_PATH.
        state->currentState = std::max(state->currentState, ValueOf(hand, input));
    });
    return XR_SUCCESS;
}

XrResult GetActionStateBoolean(XrSession handle, const XrActionStateGetInfo* info,
                               XrActionStateBoolean* state) {
    Session* session = LiveSession(handle);
    const Action* action = nullptr;
    if (const XrResult bad = Readable(session, info, XR_ACTION_TYPE_BOOLEAN_INPUT, state,
                                      XR_TYPE_ACTION_STATE_BOOLEAN, action);
        XR_FAILED(bad)) {
        return bad;
    }
    // Strictly above counts as pressed, so 0.5 itself reads false. One pressed input is enough.
    constexpr float Pressed = 0.5f;
    state->isActive = XR_FALSE;
    state->currentState = XR_FALSE;
    ForEachBound(*session, *action, info->subactionPath, [&](const Hand& hand, const auto& input) {
        state->isActive = XR_TRUE;
        if (ValueOf(hand, input) > Pressed) state->currentState = XR_TRUE;
    });
    return XR_SUCCESS;
}

XrResult GetActionStateVector2f(XrSession handle, const XrActionStateGetInfo* info,
                                XrActionStateVector2f* state) {
    Session* session = LiveSession(handle);
    const Action* action = nullptr;
    if (const XrResult bad = Readable(session, info, XR_ACTION_TYPE_VECTOR2F_INPUT, state,
                                      XR_TYPE_ACTION_STATE_VECTOR2F, action);
        XR_FAILED(bad)) {
        return bad;
    }
    state->isActive = XR_FALSE;
    state->currentState = {0, 0};
    ForEachBound(*session, *action, info->subactionPath, [&](const Hand& hand, const auto&) {
        state->isActive = XR_TRUE;
        state->currentState = hand.thumbstick;
    });
    return XR_SUCCESS;
}

XrResult GetActionStatePose(XrSession handle, const XrActionStateGetInfo* info,
                            XrActionStatePose* state) {
    Session* session = LiveSession(handle);
    const Action* action = nullptr;
    if (const XrResult bad = Readable(session, info, XR_ACTION_TYPE_POSE_INPUT, state,
                                      XR_TYPE_ACTION_STATE_POSE, action);
        XR_FAILED(bad)) {
        return bad;
    }
    // Tells only whether a bound hand is connected; the pose itself comes from LocateAction.
    state->isActive = XR_FALSE;
    ForEachBound(*session, *action, info->subactionPath,
                 [&](const Hand&, const auto&) { state->isActive = XR_TRUE; });
    return XR_SUCCESS;
}

XrResult GetCurrentInteractionProfile(XrSession handle, XrPath hand,
                                      XrInteractionProfileState* state) {
    Session* session = LiveSession(handle);
    if (!session) return XR_ERROR_HANDLE_INVALID;
    if (!session->attached) return XR_ERROR_ACTIONSET_NOT_ATTACHED;
    if (!Typed(state, XR_TYPE_INTERACTION_PROFILE_STATE)) return XR_ERROR_VALIDATION_FAILURE;
    const XrPath profile = session->instance->FindPath(Global().device.profile);
    // Either hand gives the same answer, as the device has one profile for both. It is
    // XR_NULL_PATH until bindings are suggested for that profile.
    const bool bound = session->instance->bindings.contains(profile) && hand != XR_NULL_PATH;
    state->interactionProfile = bound ? profile : XR_NULL_PATH;
    return XR_SUCCESS;
}

const std::array Calls{
    TEST_XR_CALL(CreateActionSet),
    TEST_XR_CALL(DestroyActionSet),
    TEST_XR_CALL(CreateAction),
    TEST_XR_CALL(DestroyAction),
    TEST_XR_CALL(SuggestInteractionProfileBindings),
    TEST_XR_CALL(AttachSessionActionSets),
    TEST_XR_CALL(SyncActions),
    TEST_XR_CALL(GetActionStateFloat),
    TEST_XR_CALL(GetActionStateBoolean),
    TEST_XR_CALL(GetActionStateVector2f),
    TEST_XR_CALL(GetActionStatePose),
    TEST_XR_CALL(GetCurrentInteractionProfile),
};

}  // namespace

// Returns 0 and leaves `pose` unwritten when the handle is no pose action, or when no bound hand
// is connected and tracked.
XrSpaceLocationFlags LocateAction(const Session& session, XrAction handle, XrPath hand,
                                  XrPosef& pose) {
    const Action* action = Find<Action>(handle);
    XrSpaceLocationFlags flags = 0;
    if (!action || action->type != XR_ACTION_TYPE_POSE_INPUT) return flags;
    ForEachBound(session, *action, hand, [&](const Hand& synced, const std::string& input) {
        // The walk passes a reference into session.synced, so the address tells the side; a copy
        // of the hand would come out as 1.
        const int side = &synced == &session.synced[0] ? 0 : 1;
        // The last sync decides which hands count, but pose and tracking are read live, so they
        // are current even between syncs.
        const Hand& now = Global().device.hands[side];
        // The first tracked hand in binding order wins, as set flags stop the later ones.
        if (flags != 0 || !now.tracked) return;
        pose = input == "aim/pose" ? now.aim : now.grip;
        flags = XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT |
                XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT | XR_SPACE_LOCATION_POSITION_TRACKED_BIT;
    });
    return flags;
}

// Calls lives as long as the program, so the span stays valid. A new call must be entered there to
// be found through it.
std::span<const Call> ActionCalls() { return Calls; }

}  // namespace TestXr
