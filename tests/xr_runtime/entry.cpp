/*
 * Forms the entry point of a test OpenXR runtime: the loader negotiates versions here and receives
 * GetInstanceProcAddr, through which an application gets its other functions by name. That lookup
 * searches the tables supplied by the other parts of the runtime. One global Runtime holds the
 * device settings, the shown pictures, the session states and the recorded faults, while a
 * separate set of live object addresses lets handles be checked before use.
 */
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <unordered_set>

#include "loader_interface.h"
#include "runtime.h"

namespace TestXr {
namespace {

std::unordered_set<const void*>& Live() {
    static std::unordered_set<const void*> live;
    return live;
}

XrResult GetInstanceProcAddr(XrInstance instance, const char* name, PFN_xrVoidFunction* function) {
    if (!name || !function) return Fault(XR_ERROR_VALIDATION_FAILURE, "xrGetInstanceProcAddr");
    *function = nullptr;
    const std::string_view wanted = name;
    // Without an instance, only these three may be asked for.
    constexpr std::array<std::string_view, 3> Free{"xrEnumerateInstanceExtensionProperties",
                                                   "xrEnumerateApiLayerProperties",
                                                   "xrCreateInstance"};
    // Names outside the three stop here before a table is searched, so a null instance asking for
    // xrWaitFrame gets XR_ERROR_HANDLE_INVALID, with no fault recorded.
    if (instance == XR_NULL_HANDLE && std::ranges::find(Free, wanted) == Free.end()) {
        return XR_ERROR_HANDLE_INVALID;
    }
    if (instance != XR_NULL_HANDLE && !LiveInstance(instance)) return XR_ERROR_HANDLE_INVALID;
    if (wanted == "xrGetInstanceProcAddr") {
        *function = reinterpret_cast<PFN_xrVoidFunction>(&GetInstanceProcAddr);
        return XR_SUCCESS;
    }
    for (const auto part : {InstanceCalls(), SessionCalls(), SpaceCalls(), ActionCalls(),
                            SwapchainCalls(), FrameCalls(), HandCalls()}) {
        const auto found = std::ranges::find(part, wanted, &Call::name);
        if (found != part.end()) {
            *function = found->function;
            return XR_SUCCESS;
        }
    }
    return XR_ERROR_FUNCTION_UNSUPPORTED;
}

}  // namespace

Object::Object() { Live().insert(this); }
Object::~Object() { Live().erase(this); }

// The address is only compared with the live set, not read, so a handle to a deleted object can be
// tested. The cast back needs the handle to hold the same Object address that the constructor
// registered.
Object* Lookup(const void* handle) {
    if (!Live().contains(handle)) return nullptr;
    return static_cast<Object*>(const_cast<void*>(handle));
}

Runtime& Global() {
    static Runtime runtime;
    return runtime;
}

// Hands the result back unchanged so that callers can return it directly; passing XR_SUCCESS
// records a breach without failing the call.
XrResult Fault(XrResult result, const std::string& breach) {
    std::fprintf(stderr, "Test OpenXR runtime: %s\n", breach.c_str());
    Global().faults.push_back(breach);
    return result;
}

bool Typed(const void* structure, XrStructureType type) {
    return structure && static_cast<const XrBaseInStructure*>(structure)->type == type;
}

Device& Headset() { return Global().device; }
const Submitted& Shown() { return Global().shown; }
const std::vector<XrSessionState>& States() { return Global().states; }
std::vector<std::string> TakeFaults() { return std::exchange(Global().faults, {}); }

// Assigns in place, so references from Headset, Shown and States stay bound and then show the
// default values.
void Reset() {
    Runtime& runtime = Global();
    runtime = {};
}

std::string ManifestPath() {
    Dl_info info{};
    // dladdr names the library that holds this very function, so /b/rt.so gives
    // /b/test_xr_runtime.json.
    dladdr(reinterpret_cast<const void*>(&ManifestPath), &info);
    return (std::filesystem::path(info.dli_fname).parent_path() / "test_xr_runtime.json").string();
}

}  // namespace TestXr

extern "C" TEST_XR_API XrResult xrNegotiateLoaderRuntimeInterface(
    const XrNegotiateLoaderInfo* loader, XrNegotiateRuntimeRequest* runtime) {
    if (!loader || loader->structType != XR_LOADER_INTERFACE_STRUCT_LOADER_INFO ||
        loader->structVersion != XR_LOADER_INFO_STRUCT_VERSION ||
        loader->structSize != sizeof(XrNegotiateLoaderInfo) || !runtime ||
        runtime->structType != XR_LOADER_INTERFACE_STRUCT_RUNTIME_REQUEST ||
        runtime->structVersion != XR_RUNTIME_INFO_STRUCT_VERSION ||
        runtime->structSize != sizeof(XrNegotiateRuntimeRequest)) {
        return XR_ERROR_INITIALIZATION_FAILED;
    }
    // The loader's interface range must contain the one version spoken here, and its API range
    // must reach major 1: 0.9 to 1.1 passes, 2.0 to 2.1 does not.
    if (loader->minInterfaceVersion > XR_CURRENT_LOADER_RUNTIME_VERSION ||
        loader->maxInterfaceVersion < XR_CURRENT_LOADER_RUNTIME_VERSION ||
        XR_VERSION_MAJOR(loader->maxApiVersion) < 1 ||
        XR_VERSION_MAJOR(loader->minApiVersion) > 1) {
        return XR_ERROR_INITIALIZATION_FAILED;
    }
    runtime->runtimeInterfaceVersion = XR_CURRENT_LOADER_RUNTIME_VERSION;
    runtime->runtimeApiVersion = XR_CURRENT_API_VERSION;
    runtime->getInstanceProcAddr = &TestXr::GetInstanceProcAddr;
    return XR_SUCCESS;
}
