/*
 * Splits an assignment into name and value, finds the name in a table of pointers to the settings,
 * and lets the pointer's type decide how the value is read. Each Set overload checks the text
 * before it stores anything, so a throw leaves the setting as it was.
 */
#include "viewer/host/host_settings.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "engine/system/text.h"
#include "viewer/app_environment.h"
#include "viewer/screen_utils.h"

namespace Viewer {
namespace {

using Setting = std::variant<bool*, float*, std::string*>;

struct NamedSetting {
    std::string_view name;
    Setting setting;
};

// The type of each pointer picks the variant's alternative, and through it the Set overload. A
// further entry needs the array's count raised with it.
const std::array<NamedSetting, 14> Settings{{
    {"Debug", &AppEnvironment::Debug},
    {"IsMobile", &AppEnvironment::IsMobile},
    {"DevicePixelRatio", &AppEnvironment::DevicePixelRatio},
    {"CanvasPixelRatio", &AppEnvironment::CanvasPixelRatio},
    {"BrowserLocale", &AppEnvironment::BrowserLocale},
    {"DisableDesktopFlagDetail", &AppEnvironment::DisableDesktopFlagDetail},
    {"DisableDesktopFlags", &AppEnvironment::DisableDesktopFlags},
    {"DisableFlags", &AppEnvironment::DisableFlags},
    {"DisableGui", &AppEnvironment::DisableGui},
    {"DisableCameraCollisionDetection", &AppEnvironment::DisableCameraCollisionDetection},
    {"HideModel", &AppEnvironment::HideModel},
    {"ShowFlagColliders", &AppEnvironment::ShowFlagColliders},
    {"ShowCameraColliders", &AppEnvironment::ShowCameraColliders},
    {"ForcedDpi", &ScreenUtils::ForcedDpi},
}};

// The match is exact: "True", "1" and the empty text all throw.
void Set(bool* setting, std::string_view name, std::string_view value) {
    if (value != "true" && value != "false") {
        throw std::runtime_error(fmt::format("{} takes true or false, not '{}'", name, value));
    }
    *setting = value == "true";
}

void Set(float* setting, std::string_view name, std::string_view value) {
    const std::optional<float> number = Engine::ParseFloat(value);
    // Infinities and NaN are refused too, should the text parse to one.
    if (!number || !std::isfinite(*number)) {
        throw std::runtime_error(fmt::format("{} takes a number, not '{}'", name, value));
    }
    *setting = *number;
}

// Takes the empty text as well, so "BrowserLocale=" clears the locale. The name is unused, but
// keeps the three overloads callable in the same way.
void Set(std::string* setting, std::string_view /*name*/, std::string_view value) {
    *setting = value;
}

}  // namespace

void ApplyHostSetting(std::string_view assignment) {
    // Only the first sign splits: "BrowserLocale=a=b" sets the value "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw std::runtime_error(fmt::format("'{}' is not of the form NAME=VALUE", assignment));
    }
    const std::string_view name = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    // Has no entry in the table; caught here, it gets its own message and not the one for an
    // unknown name.
    if (name == "IsMobileDisplay") {
        throw std::runtime_error("IsMobileDisplay follows from the screen and cannot be set");
    }
    for (const NamedSetting& entry : Settings) {
        if (entry.name != name) continue;
        // The lambda is compiled for each of the three pointer types, and overload resolution then
        // chooses the matching Set.
        std::visit([&](auto* setting) { Set(setting, name, value); }, entry.setting);
        return;
    }
    throw std::runtime_error(fmt::format("there is no setting '{}'", name));
}

}  // namespace Viewer
