/*
 * Checks how DesktopFolder finds the desktop from HOME, XDG_CONFIG_HOME and the settings file
 * "user-dirs.dirs". Variable puts the process environment in place for a case and restores it when
 * the case's scope ends, so one case's variables don't reach the next.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"
#include "viewer/tools/desktop_folder.h"

namespace Viewer {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable, or takes it away, for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : name(name) {
        // Copied at once, as setenv and unsetenv may overwrite the string that getenv points to. A
        // variable that was absent leaves `before` empty, and the destructor then takes it away
        // again.
        if (const char* old = std::getenv(name)) before = old;
        Set(value);
    }
    ~Variable() { Set(before); }

private:
    void Set(const std::optional<std::string>& value) const {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    // Not copied, and read again on destruction, so the text must outlive the object, as a string
    // literal does.
    const char* name;
    std::optional<std::string> before;
};

TEST(DesktopFolder, IsTheOneTheDesktopSettingsNameElseTheHomesDesktop) {
    const Testing::TemporaryFolder home;
    const std::string h = home.Path().string();
    const struct {
        const char* settings;  ///< The line of "user-dirs.dirs", or none.
        bool inConfigHome;     ///< Under XDG_CONFIG_HOME, or else under ~/.config.
        fs::path desktop;
    } cases[]{
        {nullptr, true, h + "/Desktop"},
        {"# made by hand\nXDG_DESKTOP_DIR=\"$HOME/Bureau/\"\n", true, h + "/Bureau/"},
        {"XDG_DESKTOP_DIR=\"$HOME/Plocha\"", false, h + "/Plocha"},
        {"XDG_DESKTOP_DIR=\"/srv/desk\"", true, "/srv/desk"},
        {"XDG_DESKTOP_DIR=\"desk\"", true, h + "/Desktop"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/In\"", true, h + "/Desktop"},
    };
    for (const auto& one : cases) {
        const Testing::TemporaryFolder config;
        const Variable homeVariable("HOME", h);
        const Variable configHome("XDG_CONFIG_HOME", one.inConfigHome
                                                         ? std::optional(config.Path().string())
                                                         : std::nullopt);
        const fs::path folder = one.inConfigHome ? config.Path() : home.Path() / ".config";
        if (one.settings) config.Write(folder / "user-dirs.dirs", one.settings);
        // Paths compare element by element, so the separator kept after "Bureau" counts.
        EXPECT_EQ(DesktopFolder(), one.desktop) << (one.settings ? one.settings : "none");
        // The home is shared by the cases, so a file left in .config would still be there for the
        // later ones.
        fs::remove_all(home.Path() / ".config");
    }
}

TEST(DesktopFolder, NeedsAHome) {
    const Variable home("HOME", std::nullopt);
    EXPECT_THROW(DesktopFolder(), std::runtime_error);
}

}  // namespace
}  // namespace Viewer
