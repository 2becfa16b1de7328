/*
 * Parses the options into a CookOptions, hands it to CookContent and turns the outcome into an
 * exit code: EXIT_SUCCESS, EXIT_FAILURE when cooking fails or something throws, and 2 when the
 * command line or the source folder is wrong.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "cooker/steps/steps.h"

namespace {

constexpr int UsageError = 2;

}  // namespace

int main(int argc, char** argv) try {
    Cooker::CookOptions options{.source = "content", .out = "build/content"};
    CLI::App app{"Cooks Orvanta's content into the files that the program loads."};
    app.add_option("--source", options.source, "The folder that authors edit")
        ->capture_default_str();
    app.add_option("--out", options.out, "The cooked folder")->capture_default_str();
    app.add_option("--cache", options.cache, "Finished work; by default beside the cooked folder")
        ->envname("ORVANTA_COOK_CACHE");
    app.add_option("--only", options.only, "Cook one thing or one kind: wind_turbine, speech");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well, and exit() gives 0 for it after printing the text, so
        // asking for help ends in success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : UsageError;
    }
    if (!is_directory(options.source)) {
        std::cerr << "error: there is no folder " << options.source << '\n';
        return UsageError;
    }
    // Waits until parsing is over because it depends on --out: build/content gives
    // build/cook-cache.
    if (options.cache.empty()) options.cache = (options.out / "../cook-cache").lexically_normal();
    return Cooker::CookContent(options, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
