/*
 * Turns failed OpenXR results into exceptions and locates spaces for a `Moment`.
 */
#include "engine/xr/openxr/openxr_basics.h"

#include <fmt/format.h>
#include <openxr/openxr_reflection.h>

namespace Engine::OpenXr {
namespace {

// xrResultToString needs an instance, and the failures that matter most leave none.
std::string ResultName(XrResult result) {
#define ORVANTA_NAME_CASE(name, value) \
    case name: return #name;
    // The macro expands to one case per result in the OpenXR headers. A code that they don't list
    // falls through to its number.
    switch (result) { XR_LIST_ENUM_XrResult(ORVANTA_NAME_CASE) }
#undef ORVANTA_NAME_CASE
    return std::to_string(result);
}

}  // namespace

void Check(XrResult result, std::string_view call) {
    // Failures are the negative codes. Positive ones, such as `XR_EVENT_UNAVAILABLE`, pass.
    if (XR_FAILED(result)) throw Error(fmt::format("{} gave {}", call, ResultName(result)));
}

bool Moment::Locate(const Space& space, Pose& pose) const {
    XrSpaceLocation location{XR_TYPE_SPACE_LOCATION};
    Check(xrLocateSpace(space.get(), stage, time, &location), "xrLocateSpace");
    if (!HoldsPose(location.locationFlags)) return false;
    pose = FromOpenXr(location.pose);
    return true;
}

}  // namespace Engine::OpenXr
