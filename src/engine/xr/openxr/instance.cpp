/*
 * Connects to the OpenXR runtime in three steps: pick the extensions that it offers and we can
 * use, create the instance with them, then find the headset and what it can do. Each step relies
 * on the one before, and a failure in any of them throws out of the constructor. `Has` answers
 * from the list that the first step leaves.
 */
#include "engine/xr/openxr/instance.h"

#include <cstdlib>

namespace Engine::OpenXr {
namespace {

std::vector<const char*> UsableExtensions() {
    const auto list = [](auto... arguments) {
        const XrResult result = xrEnumerateInstanceExtensionProperties(nullptr, arguments...);
        // This is tested before `Enumerate` sees the result, so the user reads a plain sentence
        // instead of the name of a call.
        if (XR_FAILED(result)) throw Error("no OpenXR runtime is installed");
        return result;
    };
    const auto offered = Enumerate("xrEnumerateInstanceExtensionProperties",
                                   XrExtensionProperties{XR_TYPE_EXTENSION_PROPERTIES}, list);

    std::vector<const char*> usable{Instance::OpenGlExtension, Instance::EglExtension,
                                    XR_EXT_HAND_TRACKING_EXTENSION_NAME};
    // `string_view` makes this compare characters. Two `const char*` would compare addresses.
    std::erase_if(usable, [&](std::string_view name) {
        return std::ranges::none_of(offered, [&](auto& one) { return name == one.extensionName; });
    });
    return usable;
}

}  // namespace

Instance::Instance() {
    // Unless asked for, the loader's own pages of complaint would bury our one line.
    setenv("XR_LOADER_DEBUG", "none", 0);
    // This must be filled before `Has` is asked and before the instance is created, as both read
    // it.
    extensions = UsableExtensions();
    if (!Has(OpenGlExtension)) throw Error("the OpenXR runtime does not work with OpenGL");

    XrInstanceCreateInfo info{XR_TYPE_INSTANCE_CREATE_INFO};
    CopyName(info.applicationInfo.applicationName, "Orvanta");
    info.applicationInfo.apiVersion = XR_MAKE_VERSION(1, 0, 0);
    info.enabledExtensionCount = static_cast<std::uint32_t>(extensions.size());
    info.enabledExtensionNames = extensions.data();
    handle.reset(Make<XrInstance>("xrCreateInstance", xrCreateInstance, &info));
    FindHeadset();
}

void Instance::FindHeadset() {
    const XrSystemGetInfo wanted{XR_TYPE_SYSTEM_GET_INFO, nullptr,
                                 XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY};
    const XrResult result = xrGetSystem(Handle(), &wanted, &system);
    // A missing headset is an ordinary case and gets its own words. Other failures go through
    // `Check`.
    if (result == XR_ERROR_FORM_FACTOR_UNAVAILABLE) throw Error("no headset is connected");
    Check(result, "xrGetSystem");

    XrSystemHandTrackingPropertiesEXT hands{XR_TYPE_SYSTEM_HAND_TRACKING_PROPERTIES_EXT};
    XrSystemProperties properties{XR_TYPE_SYSTEM_PROPERTIES};
    // The hand structure may only be chained when its extension is enabled. Otherwise it stays
    // zeroed, and `tracksHands` comes out false.
    if (Has(XR_EXT_HAND_TRACKING_EXTENSION_NAME)) properties.next = &hands;
    Check(xrGetSystemProperties(Handle(), system, &properties), "xrGetSystemProperties");
    headsetName = properties.systemName;
    tracksHands = hands.supportsHandTracking == XR_TRUE;
}

bool Instance::Has(std::string_view extension) const {
    return std::ranges::find(extensions, extension) != extensions.end();
}

XrPath Instance::Path(const std::string& text) const {
    return Make<XrPath>("xrStringToPath", xrStringToPath, Handle(), text.c_str());
}

}  // namespace Engine::OpenXr
