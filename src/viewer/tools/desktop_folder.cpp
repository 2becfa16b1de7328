/*
 * Finds the desktop from the environment and the user's settings file. The home folder is checked
 * first, since the settings' place and the fallback may both build on it. A missing file or one
 * without a usable entry leads to the fallback.
 */
#include "viewer/tools/desktop_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/system/files.h"
#include "engine/system/text.h"

namespace Viewer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DesktopKey = "XDG_DESKTOP_DIR=";
constexpr std::string_view HomeVariable = "$HOME";

fs::path ConfigFolder(const fs::path& home) {
    // An empty or relative value counts as unset.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return config && config[0] == '/' ? fs::path(config) : home / ".config";
}

/// The settings' value, a quoted path that is absolute or starts with "$HOME"; anything else is
/// not one that the settings may hold, and counts as none.
std::optional<fs::path> SettingsDesktop(const fs::path& home) {
    const auto settings = Engine::ReadFile(ConfigFolder(home) / "user-dirs.dirs");
    if (!settings) return std::nullopt;
    // Kept until the end of the file, so the last usable entry wins and a malformed one after it
    // changes nothing.
    std::optional<fs::path> desktop;
    for (const std::string_view line : Engine::Split(*settings, '\n')) {
        const std::string_view entry = Engine::Trim(line);
        if (!entry.starts_with(DesktopKey)) continue;
        std::string_view value = entry.substr(DesktopKey.size());
        // A lone quote is both front and back, so the length is tested too.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.starts_with(HomeVariable)) {
            // Joined as text, because a path join would take "/Desk" as absolute and drop the home
            // folder.
            desktop = home.string() + std::string(value.substr(HomeVariable.size()));
        } else if (value.starts_with('/')) {
            desktop = fs::path(value);
        }
    }
    return desktop;
}

}  // namespace

fs::path DesktopFolder() {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') throw std::runtime_error("there is no home folder for a desktop");
    return SettingsDesktop(home).value_or(fs::path(home) / "Desktop");
}

}  // namespace Viewer
