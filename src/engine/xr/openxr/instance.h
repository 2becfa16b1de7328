#pragma once

#include <string>

#include "engine/xr/openxr/openxr_basics.h"

namespace Engine::OpenXr {

/// The runtime, and the headset that it offers.
class Instance {
public:
    /// Throws an `Error` that says in plain words what is missing.
    Instance();

    XrInstance Handle() const { return handle.get(); }
    XrSystemId System() const { return system; }
    const std::string& HeadsetName() const { return headsetName; }
    bool TracksHands() const { return tracksHands; }

    /// Whether one of the extensions that we can use was offered, and so is enabled.
    bool Has(std::string_view extension) const;

    XrPath Path(const std::string& text) const;

    /// An extension's function.
    template <typename Function>
    Function Load(const char* name) const {
        return reinterpret_cast<Function>(
            Make<PFN_xrVoidFunction>(name, xrGetInstanceProcAddr, Handle(), name));
    }

    static constexpr const char* OpenGlExtension = "XR_KHR_opengl_enable";
    static constexpr const char* EglExtension = "XR_MNDX_egl_enable";

private:
    void FindHeadset();

    std::vector<const char*> extensions;
    Owned<XrInstance, xrDestroyInstance> handle;
    XrSystemId system = XR_NULL_SYSTEM_ID;
    std::string headsetName;
    bool tracksHands = false;
};

}  // namespace Engine::OpenXr
