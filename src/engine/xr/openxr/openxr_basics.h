#pragma once

#include <openxr/openxr.h>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/math/pose.h"

/// What every part of the OpenXR back end needs. Only that folder includes it.
namespace Engine::OpenXr {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an `Error` that names the call and its result, unless that is a kind of success.
void Check(XrResult result, std::string_view call);

template <auto Destroy>
struct Destroyer {
    void operator()(auto handle) const { Destroy(handle); }
};

/// Owns a handle.
template <typename Handle, auto Destroy>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Destroyer<Destroy>>;

using Space = Owned<XrSpace, xrDestroySpace>;

/// Calls a function whose last argument receives a new handle or atom, and gives that.
template <typename Result>
Result Make(std::string_view call, auto function, auto... arguments) {
    Result made{};
    Check(function(arguments..., &made), call);
    return made;
}

/// Calls `list(capacity, count, items)` twice: once for the count and once for the items.
template <typename Item>
std::vector<Item> Enumerate(std::string_view call, const Item& blank, auto list) {
    std::uint32_t count = 0;
    Check(list(0, &count, static_cast<Item*>(nullptr)), call);
    std::vector<Item> items(count, blank);
    Check(list(count, &count, items.data()), call);
    return items;
}

/// Fills one of OpenXR's fixed-size name fields.
template <std::size_t Size>
void CopyName(char (&field)[Size], std::string_view name) {
    field[name.copy(field, Size - 1)] = '\0';
}

/// OpenXR is right-handed, with -z forward.
inline Pose FromOpenXr(const XrPosef& pose) {
    const auto& [turn, place] = pose;
    return {{place.x, place.y, -place.z}, glm::normalize(Quat{turn.w, -turn.x, -turn.y, turn.z})};
}

inline constexpr XrPosef IdentityPose{{0, 0, 0, 1}, {0, 0, 0}};

constexpr bool HoldsPose(XrSpaceLocationFlags flags) {
    constexpr auto Both =
        XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    return (flags & Both) == Both;
}

/// Where and when poses are asked for.
struct Moment {
    XrSpace stage;
    XrTime time;

    /// False, with `pose` untouched, while the runtime does not know where the space is.
    bool Locate(const Space& space, Pose& pose) const;
};

}  // namespace Engine::OpenXr
