#pragma once

#include <filesystem>

namespace Viewer {

/// The user's desktop as their desktop settings name it ("XDG_DESKTOP_DIR" of "user-dirs.dirs"
/// in `XDG_CONFIG_HOME`, else in ~/.config), or else ~/Desktop. It may not exist yet. Throws when
/// there is no home folder to find it from.
std::filesystem::path DesktopFolder();

}  // namespace Viewer
