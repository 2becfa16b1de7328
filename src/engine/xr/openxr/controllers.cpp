/*
 * Declares the program's inputs to OpenXR as actions and turns their state into `ControllerState`
 * each frame. The constructor makes the action set, its actions, the suggested bindings and the
 * pose spaces, and attaches the set to the session last. The `Action` enum ties it together: it
 * indexes the action table, each profile's inputs and the created handles, so all of them must
 * change together. `Sample` syncs the set once and then reads each hand by its own path, noting on
 * the way whether a tracked controller has a stick.
 */
#include "engine/xr/openxr/controllers.h"

namespace Engine::OpenXr {
namespace {

// Used both to tell the hands apart when reading an action and as the start of binding paths, such
// as "/user/hand/left" + "/input/" + "trigger/value".
constexpr PerHand<const char*> HandPaths{"/user/hand/left", "/user/hand/right"};

struct ActionInfo {
    const char* name;
    const char* title;  ///< Shown where the runtime lets the user change the bindings.
    XrActionType type;
};

// The tables below are in the order of `Controllers::Action`.
constexpr std::array<ActionInfo, Controllers::ActionCount> Actions{{
    {"grip_pose", "Hand", XR_ACTION_TYPE_POSE_INPUT},
    {"aim_pose", "Pointer", XR_ACTION_TYPE_POSE_INPUT},
    {"trigger", "Laser and click", XR_ACTION_TYPE_FLOAT_INPUT},
    {"grip", "Grab", XR_ACTION_TYPE_FLOAT_INPUT},
    {"one", "Button one", XR_ACTION_TYPE_FLOAT_INPUT},
    {"two", "Button two", XR_ACTION_TYPE_FLOAT_INPUT},
    {"start", "Menu", XR_ACTION_TYPE_FLOAT_INPUT},
    {"stick", "Teleport", XR_ACTION_TYPE_VECTOR2F_INPUT},
}};

using Inputs = std::array<const char*, Controllers::ActionCount>;

// A null input leaves that action unbound for that hand, and `SuggestBindings` skips it.
struct Profile {
    const char* path;
    PerHand<Inputs> inputs;
};

// The one select button serves both Trigger and Grip, so they go down together. There is no stick,
// so this profile cannot make `StickInHand` true.
constexpr Inputs Simple{"grip/pose", "aim/pose", "select/click", "select/click",
                        nullptr,     nullptr,    "menu/click",   nullptr};

// Only these three inputs differ between the hands and profiles that have a stick. In the table
// below, `start` is null on the right, so the menu is opened from the left hand.
constexpr Inputs WithStick(const char* one, const char* two, const char* start) {
    return {"grip/pose", "aim/pose", "trigger/value", "squeeze/value",
            one,         two,        start,           "thumbstick"};
}

constexpr std::array<Profile, 3> Profiles{{
    {"/interaction_profiles/khr/simple_controller", {Simple, Simple}},
    {"/interaction_profiles/oculus/touch_controller",
     {WithStick("x/click", "y/click", "menu/click"), WithStick("a/click", "b/click", nullptr)}},
    {"/interaction_profiles/valve/index_controller",
     {WithStick("a/click", "b/click", "thumbstick/click"),
      WithStick("a/click", "b/click", nullptr)}},
}};

// All five are read as floats, including those bound to a click. OpenXR reports a click as 0 or 1
// then, which lies beyond both thresholds below, so one reading path serves buttons and triggers
// alike.
constexpr std::array<std::pair<Controllers::Action, ControllerButton>, 5> Buttons{{
    {Controllers::Trigger, ControllerButton::Trigger},
    {Controllers::Grip, ControllerButton::Grip},
    {Controllers::One, ControllerButton::One},
    {Controllers::Two, ControllerButton::Two},
    {Controllers::Start, ControllerButton::Start},
}};

// Apart, so that a finger resting half way down does not chatter.
constexpr float PressAbove = 0.6f;
constexpr float ReleaseBelow = 0.4f;

}  // namespace

// The order matters: OpenXR accepts no new actions or suggested bindings for a set once it is
// attached, so attaching comes last.
Controllers::Controllers(const Instance& instance, XrSession session)
    : session(session), handPaths{instance.Path(HandPaths.left), instance.Path(HandPaths.right)} {
    XrActionSetCreateInfo info{XR_TYPE_ACTION_SET_CREATE_INFO};
    CopyName(info.actionSetName, "museum");
    CopyName(info.localizedActionSetName, "Museum");
    // `set` takes ownership, while this plain copy stays because the attach call needs the address
    // of a handle.
    const auto made =
        Make<XrActionSet>("xrCreateActionSet", xrCreateActionSet, instance.Handle(), &info);
    set.reset(made);

    CreateActions();
    SuggestBindings(instance);
    for (const HandSide side : BothHands) {
        gripSpaces[side] = CreateSpace(GripPose, side);
        aimSpaces[side] = CreateSpace(AimPose, side);
    }
    const XrSessionActionSetsAttachInfo attach{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, nullptr, 1,
                                               &made};
    Check(xrAttachSessionActionSets(session, &attach), "xrAttachSessionActionSets");
}

void Controllers::CreateActions() {
    const std::array hands{handPaths.left, handPaths.right};
    for (std::size_t action = 0; action < ActionCount; ++action) {
        XrActionCreateInfo info{XR_TYPE_ACTION_CREATE_INFO};
        CopyName(info.actionName, Actions[action].name);
        CopyName(info.localizedActionName, Actions[action].title);
        info.actionType = Actions[action].type;
        // Naming both hands here lets one action be read, and given a space, for each hand
        // separately.
        info.countSubactionPaths = hands.size();
        info.subactionPaths = hands.data();
        actions[action] = Make<XrAction>("xrCreateAction", xrCreateAction, set.get(), &info);
    }
}

// Makes one suggestion per profile, covering both hands. The simple profile yields 10 bindings,
// five for each hand, and the touch profile 15, since its right hand lacks only `Start`. If the
// call fails, the profile's path is the label given to `Check`.
void Controllers::SuggestBindings(const Instance& instance) {
    for (const Profile& profile : Profiles) {
        std::vector<XrActionSuggestedBinding> bindings;
        for (const HandSide side : BothHands) {
            const std::string prefix = std::string(HandPaths[side]) + "/input/";
            for (std::size_t action = 0; action < ActionCount; ++action) {
                const char* input = profile.inputs[side][action];
                if (input) bindings.push_back({actions[action], instance.Path(prefix + input)});
            }
        }
        const XrInteractionProfileSuggestedBinding suggestion{
            XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING, nullptr, instance.Path(profile.path),
            static_cast<std::uint32_t>(bindings.size()), bindings.data()};
        Check(xrSuggestInteractionProfileBindings(instance.Handle(), &suggestion), profile.path);
    }
}

Space Controllers::CreateSpace(Action action, HandSide side) const {
    const XrActionSpaceCreateInfo info{XR_TYPE_ACTION_SPACE_CREATE_INFO, nullptr, actions[action],
                                       handPaths[side], IdentityPose};
    return Space(Make<XrSpace>("xrCreateActionSpace", xrCreateActionSpace, session, &info));
}

// `get`, `type` and `State` must belong together: the runtime recognises the structure by its type
// tag and writes a whole `State` into it.
template <typename State>
State Controllers::Read(auto get, XrStructureType type, Action action, HandSide side) const {
    const XrActionStateGetInfo info{XR_TYPE_ACTION_STATE_GET_INFO, nullptr, actions[action],
                                    handPaths[side]};
    State state{type};
    Check(get(session, &info, &state), "xrGetActionState");
    return state;
}

void Controllers::Sample(const Moment& moment, PerHand<ControllerState>& controllers) {
    const XrActiveActionSet active{set.get(), XR_NULL_PATH};
    const XrActionsSyncInfo info{XR_TYPE_ACTIONS_SYNC_INFO, nullptr, 1, &active};
    // Action states change only in this call, so both hands are read from the same instant.
    Check(xrSyncActions(session, &info), "xrSyncActions");
    stickInHand = false;
    for (const HandSide side : BothHands) Sample(moment, side, controllers[side]);
}

void Controllers::Sample(const Moment& moment, HandSide side, ControllerState& controller) {
    const auto grip =
        Read<XrActionStatePose>(xrGetActionStatePose, XR_TYPE_ACTION_STATE_POSE, GripPose, side);
    controller.connected = grip.isActive == XR_TRUE;
    // The remaining fields stay as they were, so readers must look at `connected` first. Such a
    // controller does not count for `stickInHand` either.
    if (!controller.connected) return;
    // Both poses are needed to count as tracked. If the grip cannot be located, the aim is not
    // tried.
    controller.tracked = moment.Locate(gripSpaces[side], controller.grip) &&
                         moment.Locate(aimSpaces[side], controller.aim);

    for (const auto& [action, button] : Buttons) {
        const auto travel = Read<XrActionStateFloat>(xrGetActionStateFloat,
                                                     XR_TYPE_ACTION_STATE_FLOAT, action, side);
        // The threshold depends on the button's present state. A trigger at 0.5 stays up, at 0.7
        // it goes down, back at 0.5 it is still held, and at 0.4 it is released, as the comparison
        // is strict.
        const float threshold = controller.buttons.Held(button) ? ReleaseBelow : PressAbove;
        controller.buttons.Set(button, travel.currentState > threshold);
    }
    const auto stick = Read<XrActionStateVector2f>(xrGetActionStateVector2f,
                                                   XR_TYPE_ACTION_STATE_VECTOR2F, Stick, side);
    controller.stick = {stick.currentState.x, stick.currentState.y};
    // The stick is active only where the current profile binds one, which is what separates a real
    // controller from a hand reported through the simple profile.
    if (stick.isActive == XR_TRUE && controller.tracked) stickInHand = true;
}

}  // namespace Engine::OpenXr
