#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

/// The interaction profiles that the headset knows, and their inputs as OpenXR names them.
namespace TestXr {

enum class InputKind { Pose, Scalar, Vector };

struct Input {
    const char* name;  ///< Below ".../input/".
    InputKind kind;
};

inline constexpr std::array<const char*, 2> HandPaths{"/user/hand/left", "/user/hand/right"};

bool KnownProfile(const std::string& profile);

/// The side and the input that `path` names on one of the profile's hands, if it has it.
std::optional<std::pair<int, Input>> InputAt(const std::string& profile, const std::string& path);

}  // namespace TestXr
