#pragma once

#include <string_view>

namespace Viewer {

/// Sets one of the host's settings from "NAME=VALUE": NAME is a setting of `AppEnvironment` (but
/// the computed `IsMobileDisplay`) or `ForcedDpi` of `ScreenUtils`. A switch takes "true" or
/// "false", a ratio or density a number, `BrowserLocale` any text. Throws `std::runtime_error`
/// with a message fit to show, and then changes nothing.
void ApplyHostSetting(std::string_view assignment);

}  // namespace Viewer
