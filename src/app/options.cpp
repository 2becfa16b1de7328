/*
 * Describes the command line to CLI11 and turns it into Options. Values are bound straight to the
 * fields, so a missing option leaves its default from the header. Mistakes leave as UsageError,
 * whether CLI11 or ParseSize finds them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/system/text.h"

namespace Orvanta {
namespace {

void ParseSize(const std::string& text, Options& options) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    const auto sides = Engine::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides or an unreadable one becomes 0, which the range check below
        // refuses: "1280" and "1280xa" fail just as "8x720" does.
        const int pixels = sides.size() == 2 ? Engine::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < Smallest || pixels > Largest) {
            throw UsageError("--size takes WxH, each from 16 to 8192, such as 1280x720");
        }
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app(
        "Orvanta, a virtual-reality museum of electric power generation.\n"
        "With no option it takes the headset if there is one, and else a window.",
        "orvanta");
    app.set_version_flag("--version", std::string("Orvanta ") + BuildInfo::Version);
    // The option pointers are kept for the exclusions below. CLI11 applies an exclusion both ways,
    // so it is declared on one side only.
    auto* desktop = app.add_flag("--desktop", options.desktop, "Play in a window, at the desk");
    app.add_flag("--headless", options.headless, "Run a script with no window and no sound card")
        ->excludes(desktop);
    auto* scene =
        app.add_option("--scene", options.scene, "Start in this scene")->type_name("LABEL");
    auto* viewer =
        app.add_option("--viewer", options.viewer, "Show this scene in the mouse and touch viewer")
            ->type_name("LABEL[:PARAMETERS]")
            ->excludes(scene)
            ->excludes(desktop);
    auto* screenshots = app.add_flag("--screenshots", options.screenshots,
                                     "Save a picture of each viewer scene to the desktop, then end")
                            ->excludes(scene)
                            ->excludes(viewer)
                            ->excludes(desktop);
    // A vector option would otherwise take every value that follows; here each --set takes one, as
    // in "--set A=1 --set B=2", and the order is kept.
    app.add_option("--set", options.hostSettings, "Give the viewer a host setting; repeatable")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false)
        ->needs(viewer);
    app.add_option("--locale", options.locale, "The language: en or cs")->type_name("CODE");
    app.add_option("--data-dir", options.dataFolder, "Where to keep data")->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The cooked content")->type_name("DIR");
    // A UsageError thrown from this callback is not a CLI11 error, so it passes both handlers
    // below and reaches the caller unchanged.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ParseSize(text, options); },
           "The size of the window or of pictures")
        ->type_name("WxH");
    app.add_flag("--gizmos", options.gizmos, "Draw the editing aids");
    // Screenshots are excluded because they drive the run themselves; --headless may go with
    // either.
    app.add_option("--script", options.script, "Play a script; - reads standard input")
        ->type_name("FILE")
        ->excludes(screenshots);
    app.add_flag("--trace", options.trace, "Print events and the log to standard output");

    try {
        // CLI11 reports help and version requests by throwing Success. That type derives from
        // ParseError, so its handler must come first, or asking for help would end as a usage
        // error.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Wrapped so that main can tell a usage mistake, which exits with 2, from other failures,
        // which exit with 1.
        throw UsageError(error.what());
    }
    return options;
}

}  // namespace Orvanta
