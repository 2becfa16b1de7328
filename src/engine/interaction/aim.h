#pragma once

#include <optional>

#include "engine/xr/xr_input.h"

namespace Engine {

/// Where a controller or a bare hand points, in the world; none while it is not tracked.
inline std::optional<Pose> AimOf(InputMode device, HandSide side) {
    const XrInput& input = Use<XrInput>();
    const auto aim = [&](const auto& state) {
        return state.tracked ? std::optional{input.ToWorld(state.aim)} : std::nullopt;
    };
    return device == InputMode::Hands ? aim(input.Hand(side)) : aim(input.Controller(side));
}

}  // namespace Engine
