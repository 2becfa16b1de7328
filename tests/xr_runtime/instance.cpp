/*
 * Answers the calls that concern an instance and its one stereo headset: creation, extensions,
 * events, system and view queries, name strings and paths. Facts about the hardware are read from
 * Global().device at the time of the call, so a test can change the headset between calls.
 * CreateInstance gives out a handle to a heap Instance that DestroyInstance deletes, and calls
 * that take a handle look it up first. Events travel from Post into the instance's queue and leave
 * through PollEvent, oldest first, while strings become numbers through PathOf.
 */
#include <cstdio>
#include <cstring>

#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>
#include <openxr/openxr_reflection.h>

#include "runtime.h"

namespace TestXr {
namespace {

// Non-zero, because OpenXR keeps 0 for XR_NULL_SYSTEM_ID.
constexpr XrSystemId TheSystem = 1;
constexpr XrViewConfigurationType Stereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
constexpr std::uint32_t HeadsetGlMajor = 4;

// Built afresh on each call from the device flags, so a change to the device between enumeration
// and CreateInstance changes what may be enabled. OpenGL is offered in every case; the other two
// depend on offersEgl and tracksHands.
std::vector<XrExtensionProperties> Offered() {
    const Device& device = Global().device;
    std::vector<const char*> names{XR_KHR_OPENGL_ENABLE_EXTENSION_NAME};
    if (device.offersEgl) names.push_back(EglExtension);
    if (device.tracksHands) names.push_back(XR_EXT_HAND_TRACKING_EXTENSION_NAME);
    std::vector<XrExtensionProperties> offered;
    for (const char* name : names) {
        XrExtensionProperties one{XR_TYPE_EXTENSION_PROPERTIES, nullptr, {}, 1};
        CopyName(one.extensionName, name);
        offered.push_back(one);
    }
    return offered;
}

XrResult EnumerateInstanceExtensionProperties(const char* layer, std::uint32_t capacity,
                                              std::uint32_t* count,
                                              XrExtensionProperties* properties) {
    if (layer) return XR_ERROR_API_LAYER_NOT_PRESENT;
    const auto offered = Offered();
    return List(capacity, count, properties, std::span<const XrExtensionProperties>(offered));
}

XrResult CreateInstance(const XrInstanceCreateInfo* info, XrInstance* instance) {
    if (!Typed(info, XR_TYPE_INSTANCE_CREATE_INFO) || !instance) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrCreateInstance: a malformed request");
    }
    if (XR_VERSION_MAJOR(info->applicationInfo.apiVersion) != 1) {
        return XR_ERROR_API_VERSION_UNSUPPORTED;
    }
    const auto offered = Offered();
    // Held by unique_ptr so that the early return for an unknown extension frees it; release then
    // passes ownership to the handle, and DestroyInstance ends it.
    auto made = std::make_unique<Instance>();
    for (std::uint32_t i = 0; i < info->enabledExtensionCount; ++i) {
        const std::string name = info->enabledExtensionNames[i];
        // Names must match exactly. An extension that is not offered is an ordinary refusal, so no
        // fault is recorded.
        if (std::ranges::none_of(offered, [&](auto& one) { return name == one.extensionName; })) {
            return XR_ERROR_EXTENSION_NOT_PRESENT;
        }
        made->extensions.push_back(name);
    }
    made->tracksHands = made->Has(XR_EXT_HAND_TRACKING_EXTENSION_NAME);
    *instance = HandleOf<XrInstance>(made.release());
    return XR_SUCCESS;
}

XrResult DestroyInstance(XrInstance handle) {
    Instance* instance = Find<Instance>(handle);
    if (!instance) return Fault(XR_ERROR_HANDLE_INVALID, "xrDestroyInstance: no such instance");
    delete instance;
    return XR_SUCCESS;
}

XrResult GetInstanceProperties(XrInstance handle, XrInstanceProperties* properties) {
    if (!LiveInstance(handle)) return XR_ERROR_HANDLE_INVALID;
    if (!Typed(properties, XR_TYPE_INSTANCE_PROPERTIES)) return XR_ERROR_VALIDATION_FAILURE;
    properties->runtimeVersion = XR_MAKE_VERSION(1, 0, 0);
    CopyName(properties->runtimeName, "Test runtime");
    return XR_SUCCESS;
}

XrResult PollEvent(XrInstance handle, XrEventDataBuffer* event) {
    Instance* instance = Find<Instance>(handle);
    if (!instance) return Fault(XR_ERROR_HANDLE_INVALID, "xrPollEvent: no such instance");
    if (!Typed(event, XR_TYPE_EVENT_DATA_BUFFER)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrPollEvent: not an event buffer");
    }
    // Runs before the queue is looked at, so that an event it posts can go out in this same poll.
    if (Session* session = SessionOf(*instance)) session->FollowWearer();
    // XR_EVENT_UNAVAILABLE is a success code; the caller's buffer is left untouched.
    if (instance->events.empty()) return XR_EVENT_UNAVAILABLE;
    *event = instance->events.front();
    instance->events.pop_front();
    return XR_SUCCESS;
}

XrResult ResultToString(XrInstance handle, XrResult value, char buffer[XR_MAX_RESULT_STRING_SIZE]) {
    if (!Find<Instance>(handle)) return XR_ERROR_HANDLE_INVALID;
// The reflection header's list macro applies this to each enumerator, giving one case per name, so
// the value XR_SUCCESS yields the text "XR_SUCCESS". StructureTypeToString uses it as well, which
// is why the #undef waits until then; the bound fits both, since OpenXR sets both buffer sizes to
// 64.
#define TEST_XR_NAME(name, number) \
    case name: std::snprintf(buffer, XR_MAX_RESULT_STRING_SIZE, "%s", #name); return XR_SUCCESS;
    switch (value) { XR_LIST_ENUM_XrResult(TEST_XR_NAME) default : break; }
    std::snprintf(buffer, XR_MAX_RESULT_STRING_SIZE, "XR_UNKNOWN_%d", value);
    return XR_SUCCESS;
}

XrResult StructureTypeToString(XrInstance handle, XrStructureType value,
                               char buffer[XR_MAX_STRUCTURE_NAME_SIZE]) {
    if (!Find<Instance>(handle)) return XR_ERROR_HANDLE_INVALID;
    switch (value) { XR_LIST_ENUM_XrStructureType(TEST_XR_NAME) default : break; }
#undef TEST_XR_NAME
    std::snprintf(buffer, XR_MAX_STRUCTURE_NAME_SIZE, "XR_UNKNOWN_STRUCTURE_TYPE_%d", value);
    return XR_SUCCESS;
}

XrResult GetSystem(XrInstance handle, const XrSystemGetInfo* info, XrSystemId* system) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    if (instance->lost) return XR_ERROR_INSTANCE_LOST;
    if (!Typed(info, XR_TYPE_SYSTEM_GET_INFO) || !system) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrGetSystem: a malformed request");
    }
    // Another form factor is unsupported for good, while a disconnected headset is merely
    // unavailable, which tells the caller that asking again later may succeed.
    if (info->formFactor != XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY) {
        return XR_ERROR_FORM_FACTOR_UNSUPPORTED;
    }
    if (!Global().device.connected) return XR_ERROR_FORM_FACTOR_UNAVAILABLE;
    *system = TheSystem;
    return XR_SUCCESS;
}

XrResult GetSystemProperties(XrInstance handle, XrSystemId system, XrSystemProperties* properties) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    if (system != TheSystem) return Fault(XR_ERROR_SYSTEM_INVALID, "xrGetSystemProperties");
    if (!Typed(properties, XR_TYPE_SYSTEM_PROPERTIES)) return XR_ERROR_VALIDATION_FAILURE;
    properties->systemId = system;
    properties->vendorId = 0;
    CopyName(properties->systemName, "Test headset");
    const XrExtent2Di size = Global().device.eyeSize;
    properties->graphicsProperties = {static_cast<std::uint32_t>(size.width * 2),
                                      static_cast<std::uint32_t>(size.height * 2), 16};
    properties->trackingProperties = {XR_TRUE, XR_TRUE};
    // Walks the chain of extension structures. Types not known here are passed over, but asking
    // about hand tracking without having enabled it is a fault. Once enabled, the answer is a
    // fixed true, since the extension could be enabled only while the device tracked hands.
    for (auto* next = static_cast<XrBaseOutStructure*>(properties->next); next; next = next->next) {
        if (next->type != XR_TYPE_SYSTEM_HAND_TRACKING_PROPERTIES_EXT) continue;
        if (!instance->tracksHands) {
            return Fault(XR_ERROR_VALIDATION_FAILURE,
                         "xrGetSystemProperties: hand tracking was not enabled");
        }
        reinterpret_cast<XrSystemHandTrackingPropertiesEXT*>(next)->supportsHandTracking = XR_TRUE;
    }
    return XR_SUCCESS;
}

XrResult EnumerateEnvironmentBlendModes(XrInstance handle, XrSystemId system,
                                        XrViewConfigurationType type, std::uint32_t capacity,
                                        std::uint32_t* count, XrEnvironmentBlendMode* modes) {
    if (!LiveInstance(handle)) return XR_ERROR_HANDLE_INVALID;
    if (system != TheSystem || type != Stereo) return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    // The one mode listed is also the one that xrEndFrame accepts.
    constexpr std::array Modes{XR_ENVIRONMENT_BLEND_MODE_OPAQUE};
    return List(capacity, count, modes, std::span<const XrEnvironmentBlendMode>(Modes));
}

XrResult StringToPath(XrInstance handle, const char* text, XrPath* path) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    // Null text is treated as empty and so refused. "/user/hand/left" passes; "user", "/user/",
    // "/a//b" and a lone "/" do not, the last because its only character is also a trailing slash.
    const std::string_view name = text ? text : "";
    if (name.empty() || name.front() != '/' || name.back() == '/' ||
        name.find("//") != std::string_view::npos || !path) {
        return Fault(XR_ERROR_PATH_FORMAT_INVALID, "xrStringToPath: \"" + std::string(name) + '"');
    }
    *path = instance->PathOf(std::string(name));
    return XR_SUCCESS;
}

XrResult PathToString(XrInstance handle, XrPath path, std::uint32_t capacity, std::uint32_t* count,
                      char* buffer) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    // A path is an index into paths, so a number not below the size was not handed out by this
    // instance.
    if (path == XR_NULL_PATH || path >= instance->paths.size()) return XR_ERROR_PATH_INVALID;
    const std::string& text = instance->paths[path];
    // The terminating zero is counted, so "/user" has a length of 6.
    return List(capacity, count, buffer, std::span<const char>(text.c_str(), text.size() + 1));
}

XrResult EnumerateViewConfigurations(XrInstance handle, XrSystemId system, std::uint32_t capacity,
                                     std::uint32_t* count, XrViewConfigurationType* types) {
    if (!LiveInstance(handle)) return XR_ERROR_HANDLE_INVALID;
    if (system != TheSystem) return XR_ERROR_SYSTEM_INVALID;
    constexpr std::array Types{Stereo};
    return List(capacity, count, types, std::span<const XrViewConfigurationType>(Types));
}

XrResult GetViewConfigurationProperties(XrInstance handle, XrSystemId system,
                                        XrViewConfigurationType type,
                                        XrViewConfigurationProperties* properties) {
    if (!LiveInstance(handle)) return XR_ERROR_HANDLE_INVALID;
    if (system != TheSystem || type != Stereo) return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    if (!Typed(properties, XR_TYPE_VIEW_CONFIGURATION_PROPERTIES)) {
        return XR_ERROR_VALIDATION_FAILURE;
    }
    properties->viewConfigurationType = type;
    properties->fovMutable = XR_FALSE;
    return XR_SUCCESS;
}

XrResult EnumerateViewConfigurationViews(XrInstance handle, XrSystemId system,
                                         XrViewConfigurationType type, std::uint32_t capacity,
                                         std::uint32_t* count, XrViewConfigurationView* views) {
    if (!LiveInstance(handle)) return XR_ERROR_HANDLE_INVALID;
    if (system != TheSystem || type != Stereo) return XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED;
    const auto [width, height] = Global().device.eyeSize;
    const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
    // Each eye has its own size recommended and twice that allowed: 1000 by 1100 gives a maximum
    // of 2000 by 2200, with one sample.
    const XrViewConfigurationView eye{
        XR_TYPE_VIEW_CONFIGURATION_VIEW, nullptr, w, 2 * w, h, 2 * h, 1, 1};
    const std::array eyes{eye, eye};
    // The caller must set the type fields beforehand. Every entry up to capacity is tested, so
    // with a capacity of 3 the third must be typed too, though only two views exist. A null array
    // skips the loop.
    for (std::uint32_t i = 0; i < capacity && views; ++i) {
        if (!Typed(&views[i], XR_TYPE_VIEW_CONFIGURATION_VIEW)) {
            return Fault(XR_ERROR_VALIDATION_FAILURE, "xrEnumerateViewConfigurationViews");
        }
    }
    return List(capacity, count, views, std::span<const XrViewConfigurationView>(eyes));
}

XrResult GetOpenGLGraphicsRequirementsKHR(XrInstance handle, XrSystemId system,
                                          XrGraphicsRequirementsOpenGLKHR* requirements) {
    Instance* instance = LiveInstance(handle);
    if (!instance) return XR_ERROR_HANDLE_INVALID;
    if (system != TheSystem) return XR_ERROR_SYSTEM_INVALID;
    if (!Typed(requirements, XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR)) {
        return Fault(XR_ERROR_VALIDATION_FAILURE, "xrGetOpenGLGraphicsRequirementsKHR");
    }
    requirements->minApiVersionSupported = XR_MAKE_VERSION(HeadsetGlMajor, 0, 0);
    requirements->maxApiVersionSupported = XR_MAKE_VERSION(HeadsetGlMajor, 6, 0);
    // OpenXR demands this query before a session is created with OpenGL; the flag remembers that
    // it succeeded, so it is set only after the checks.
    instance->askedGlRequirements = true;
    return XR_SUCCESS;
}

// GetInstanceProcAddr finds functions by searching tables such as this one, so a new function
// stays out of reach until it is listed.
const std::array Calls{
    TEST_XR_CALL(EnumerateInstanceExtensionProperties),
    TEST_XR_CALL(CreateInstance),
    TEST_XR_CALL(DestroyInstance),
    TEST_XR_CALL(GetInstanceProperties),
    TEST_XR_CALL(PollEvent),
    TEST_XR_CALL(ResultToString),
    TEST_XR_CALL(StructureTypeToString),
    TEST_XR_CALL(GetSystem),
    TEST_XR_CALL(GetSystemProperties),
    TEST_XR_CALL(EnumerateEnvironmentBlendModes),
    TEST_XR_CALL(StringToPath),
    TEST_XR_CALL(PathToString),
    TEST_XR_CALL(EnumerateViewConfigurations),
    TEST_XR_CALL(GetViewConfigurationProperties),
    TEST_XR_CALL(EnumerateViewConfigurationViews),
    TEST_XR_CALL(GetOpenGLGraphicsRequirementsKHR),
};

}  // namespace

bool Instance::Has(const std::string& extension) const {
    return std::ranges::find(extensions, extension) != extensions.end();
}

// Interns the text: a known string gives back its old index and a new one goes to the end, so
// equal strings have equal paths. Entries must not be removed or reordered, as that would change
// the meaning of paths already handed out.
XrPath Instance::PathOf(const std::string& text) {
    const auto found = std::ranges::find(paths, text);
    if (found != paths.end()) return static_cast<XrPath>(found - paths.begin());
    paths.push_back(text);
    return paths.size() - 1;
}

// Unlike PathOf, this adds nothing: unknown text gives XR_NULL_PATH.
XrPath Instance::FindPath(const std::string& text) const {
    const auto found = std::ranges::find(paths, text);
    return found == paths.end() ? XR_NULL_PATH : static_cast<XrPath>(found - paths.begin());
}

// The buffer is zero past the end of the event, and a larger event is cut off at the size of
// XrEventDataBuffer. The size must be that of the real event structure for its fields to arrive
// whole. Since the bytes are copied, the caller may drop the event at once.
void Instance::Post(const void* event, std::size_t size) {
    XrEventDataBuffer buffer{};
    std::memcpy(&buffer, event, std::min(size, sizeof buffer));
    events.push_back(buffer);
}

Instance* LiveInstance(XrInstance handle) { return Find<Instance>(handle); }

std::span<const Call> InstanceCalls() { return Calls; }

}  // namespace TestXr
