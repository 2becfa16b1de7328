/*
 * Answers which interaction profiles are known and which input a binding path names. The tables
 * hold input names as they stand below "/input/", each with its kind, and InputAt picks the
 * profile's table by comparing the profile text with the three constants. KnownProfile compares
 * with the same constants, so a new profile needs a constant, a table and a line in both
 * functions.
 */
#include "profiles.h"

#include <vector>

namespace TestXr {
namespace {

constexpr Input P(const char* name) { return {name, InputKind::Pose}; }
constexpr Input S(const char* name) { return {name, InputKind::Scalar}; }
constexpr Input V(const char* name) { return {name, InputKind::Vector}; }

const std::vector<Input> SimpleInputs{S("select/click"), S("menu/click"), P("grip/pose"),
                                      P("aim/pose")};
const std::vector<Input> TouchCommon{
    S("squeeze/value"),   S("trigger/value"), S("trigger/touch"),    V("thumbstick"),
    S("thumbstick/x"),    S("thumbstick/y"),  S("thumbstick/click"), S("thumbstick/touch"),
    S("thumbrest/touch"), P("grip/pose"),     P("aim/pose")};
// The two hands differ in their buttons, so these lists are added to TouchCommon by side: x, y and
// menu exist on the left alone, a, b and system on the right alone.
const std::vector<Input> TouchLeft{S("x/click"), S("x/touch"), S("y/click"), S("y/touch"),
                                   S("menu/click")};
const std::vector<Input> TouchRight{S("a/click"), S("a/touch"), S("b/click"), S("b/touch"),
                                    S("system/click")};
const std::vector<Input> IndexInputs{
    S("system/click"),   S("system/touch"),  S("a/click"),          S("a/touch"),
    S("b/click"),        S("b/touch"),       S("squeeze/value"),    S("squeeze/force"),
    S("trigger/click"),  S("trigger/value"), S("trigger/touch"),    V("thumbstick"),
    S("thumbstick/x"),   S("thumbstick/y"),  S("thumbstick/click"), S("thumbstick/touch"),
    V("trackpad"),       S("trackpad/x"),    S("trackpad/y"),       S("trackpad/force"),
    S("trackpad/touch"), P("grip/pose"),     P("aim/pose")};

constexpr const char* SimpleProfile = "/interaction_profiles/khr/simple_controller";
constexpr const char* TouchProfile = "/interaction_profiles/oculus/touch_controller";
constexpr const char* IndexProfile = "/interaction_profiles/valve/index_controller";

}  // namespace

bool KnownProfile(const std::string& profile) {
    return profile == SimpleProfile || profile == TouchProfile || profile == IndexProfile;
}

// On the touch profile "/user/hand/right/input/a/click" gives side 1 and the scalar "a/click",
// while the same name under the left hand gives nothing. A profile that matches no table leaves
// the list empty and so gives nothing too.
std::optional<std::pair<int, Input>> InputAt(const std::string& profile, const std::string& path) {
    for (int side = 0; side < 2; ++side) {
        const std::string prefix = std::string(HandPaths[side]) + "/input/";
        if (!path.starts_with(prefix)) continue;
        const std::string name = path.substr(prefix.size());
        std::vector<Input> inputs;
        if (profile == SimpleProfile) inputs = SimpleInputs;
        if (profile == TouchProfile) {
            inputs = TouchCommon;
            const auto& own = side == 0 ? TouchLeft : TouchRight;
            inputs.insert(inputs.end(), own.begin(), own.end());
        }
        if (profile == IndexProfile) inputs = IndexInputs;
        for (const Input& input : inputs) {
            // The whole remainder must match, so "thumbstick" finds the vector and "thumbstick/x"
            // the scalar.
            if (name == input.name) return std::pair{side, input};
        }
    }
    return std::nullopt;
}

}  // namespace TestXr
