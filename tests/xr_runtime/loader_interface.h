#pragma once

#include <openxr/openxr.h>

#include <cstddef>
#include <cstdint>

// The handshake by which the OpenXR loader takes up a runtime, as the published loader interface
// defines it. The system's headers leave it out.
extern "C" {

enum XrLoaderInterfaceStructs {
    XR_LOADER_INTERFACE_STRUCT_UNINTIALIZED = 0,
    XR_LOADER_INTERFACE_STRUCT_LOADER_INFO,
    XR_LOADER_INTERFACE_STRUCT_API_LAYER_REQUEST,
    XR_LOADER_INTERFACE_STRUCT_RUNTIME_REQUEST,
    XR_LOADER_INTERFACE_STRUCT_API_LAYER_CREATE_INFO,
    XR_LOADER_INTERFACE_STRUCT_API_LAYER_NEXT_INFO,
};

inline constexpr std::uint32_t XR_LOADER_INFO_STRUCT_VERSION = 1;
inline constexpr std::uint32_t XR_RUNTIME_INFO_STRUCT_VERSION = 1;
inline constexpr std::uint32_t XR_CURRENT_LOADER_RUNTIME_VERSION = 1;

struct XrNegotiateLoaderInfo {
    XrLoaderInterfaceStructs structType;  ///< XR_LOADER_INTERFACE_STRUCT_LOADER_INFO
    std::uint32_t structVersion;          ///< XR_LOADER_INFO_STRUCT_VERSION
    std::size_t structSize;               ///< sizeof(XrNegotiateLoaderInfo)
    std::uint32_t minInterfaceVersion;
    std::uint32_t maxInterfaceVersion;
    XrVersion minApiVersion;
    XrVersion maxApiVersion;
};

struct XrNegotiateRuntimeRequest {
    XrLoaderInterfaceStructs structType;  ///< XR_LOADER_INTERFACE_STRUCT_RUNTIME_REQUEST
    std::uint32_t structVersion;          ///< XR_RUNTIME_INFO_STRUCT_VERSION
    std::size_t structSize;               ///< sizeof(XrNegotiateRuntimeRequest)
    std::uint32_t runtimeInterfaceVersion;
    XrVersion runtimeApiVersion;
    PFN_xrGetInstanceProcAddr getInstanceProcAddr;
};

}  // extern "C"
