#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_runtime.h"

/// What the parts of the runtime share. Each handle is an `Object` that lives in the registry.
namespace TestXr {

struct Object {
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();
};

/// The live object behind a handle, if it is one of type `T`.
Object* Lookup(const void* handle);
template <typename T>
T* Find(const void* handle) {
    return dynamic_cast<T*>(Lookup(handle));
}

template <typename Handle>
Handle HandleOf(Object* object) {
    return reinterpret_cast<Handle>(object);
}

/// Keeps the breach and passes `result` on.
XrResult Fault(XrResult result, const std::string& breach);

/// Checks a structure's type, as the program should have set it.
bool Typed(const void* structure, XrStructureType type);

/// Fills one of OpenXR's fixed-size name fields.
template <std::size_t Size>
void CopyName(char (&field)[Size], std::string_view name) {
    field[name.copy(field, Size - 1)] = '\0';
}

inline constexpr const char* EglExtension = "XR_MNDX_egl_enable";

/// OpenXR's two calls for a list: the first asks for its length, the second for its items.
template <typename Item>
XrResult List(std::uint32_t capacity, std::uint32_t* count, Item* items,
              std::span<const Item> values) {
    if (!count || (capacity > 0 && !items)) return Fault(XR_ERROR_VALIDATION_FAILURE, "a list");
    *count = static_cast<std::uint32_t>(values.size());
    if (capacity == 0) return XR_SUCCESS;
    if (capacity < values.size()) return XR_ERROR_SIZE_INSUFFICIENT;
    std::ranges::copy(values, items);
    return XR_SUCCESS;
}

struct Instance : Object {
    std::vector<std::string> extensions;
    std::vector<std::string> paths{""};  ///< By path; 0 is no path.
    std::deque<XrEventDataBuffer> events;
    bool tracksHands = false;
    bool askedGlRequirements = false;
    bool lost = false;
    /// The suggested bindings of each interaction profile.
    std::map<XrPath, std::vector<XrActionSuggestedBinding>> bindings;

    bool Has(const std::string& extension) const;
    XrPath PathOf(const std::string& text);
    /// No path unless it has been made.
    XrPath FindPath(const std::string& text) const;
    void Post(const void* event, std::size_t size);
};

struct Session : Object {
    enum class Frame { Ended, Waited, Begun };
    enum class Api { Glx, Egl };

    Instance* instance = nullptr;
    Api api = Api::Egl;
    void* display = nullptr;
    void* context = nullptr;

    XrSessionState state = XR_SESSION_STATE_UNKNOWN;
    bool running = false;
    bool exitRequested = false;
    bool lost = false;
    Frame frame = Frame::Ended;
    XrTime displayTime = 0;
    int framesEnded = 0;
    int exitAfterFrames = 0;  ///< Never when 0.
    bool attached = false;
    /// The controllers as the last xrSyncActions found them; inactive out of focus.
    std::array<Hand, 2> synced{};

    void Enter(XrSessionState next);
    /// Moves one step nearer focus, or back from it, as the headset's `focus` says.
    void Progress();
    void LeaveForExit();
    /// Stops the session while the headset is off, and readies it when it is worn again.
    void FollowWearer();
    /// The session's GL context is the current one.
    bool ContextCurrent() const;
    /// Goes down through the states to stopping.
    void Stop();
    /// What a runtime may do behind the program's back: switch contexts and leave a GL error.
    void Disturb() const;
};

Instance* LiveInstance(XrInstance handle);
Session* LiveSession(XrSession handle);
/// The instance's session, if it has one.
Session* SessionOf(const Instance& instance);
/// An error for a session that is lost, or whose instance is.
XrResult LostResult(const Session& session);

bool LiveSpace(XrSpace handle);
/// Where a space is in the stage now, and how much of that is known.
XrSpaceLocationFlags LocateInStage(XrSpace space, XrPosef& pose);
/// Where the controller that a pose action is bound to is, in the stage.
XrSpaceLocationFlags LocateAction(const Session& session, XrAction action, XrPath hand,
                                  XrPosef& pose);
/// The pose of an eye in the stage: 0 is the left.
XrPosef EyeInStage(int eye);

struct Runtime {
    Device device;
    Submitted shown;
    std::vector<XrSessionState> states;
    std::vector<std::string> faults;
};
Runtime& Global();

struct Call {
    const char* name;
    PFN_xrVoidFunction function;
};

std::span<const Call> InstanceCalls();
std::span<const Call> SessionCalls();
std::span<const Call> SpaceCalls();
std::span<const Call> ActionCalls();
std::span<const Call> SwapchainCalls();
std::span<const Call> FrameCalls();
std::span<const Call> HandCalls();

// Names a function of the runtime as the loader asks for it, checking its signature.
#define TEST_XR_CALL(name) \
    Call { "xr" #name, reinterpret_cast<PFN_xrVoidFunction>(static_cast<PFN_xr##name>(&name)) }

}  // namespace TestXr
