#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/build_info.h"

namespace Orvanta {

/// A mistake on the command line; the program prints it and exits with 2.
class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct Options {
    bool desktop = false;
    bool headless = false;
    std::string scene;
    /// A scene-load request for the mouse and touch viewer, such as
    /// "pwr_reactor:autoPlayAnimation"; empty for the museum.
    std::string viewer;
    /// Saves a picture of each viewer scene to the desktop's "screenshots" folder, then ends.
    bool screenshots = false;
    /// The viewer's host settings, each "NAME=VALUE", in the order given.
    std::vector<std::string> hostSettings;
    std::string locale = BuildInfo::Locale;
    std::filesystem::path dataFolder;     ///< Empty means the user's usual one.
    std::filesystem::path contentFolder;  ///< Empty means the one that goes with the program.
    int width = 1280;
    int height = 720;
    bool gizmos = false;
    std::string script;
    bool trace = false;
    /// Headless: loads finish on a fixed frame, so that a script always gives one trace. Off,
    /// they finish once their work is done, as with a headset, which is what a measurement of
    /// frame times needs.
    bool steadyLoads = true;
};

/// None after it has printed the help or the version. Throws `UsageError`.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace Orvanta
