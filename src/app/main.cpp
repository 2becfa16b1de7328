/*
 * Parses the options, runs the program until it ends and turns exceptions into a message and an
 * exit code. A script is played first; a run with a window or screenshots then goes on stepping
 * frames.
 */
#include <cstdio>

#include <fmt/format.h>

#include "app/program.h"
#include "app/script/script_player.h"

namespace {

constexpr int Failure = 1;
constexpr int BadUsage = 2;

void Run(const Orvanta::Options& options) {
    // Set up before the program opens, so that an early signal is remembered and Running sees it.
    Orvanta::EndOnSignals();
    Orvanta::Program program(options);
    if (!options.script.empty()) {
        Orvanta::ScriptPlayer(program).PlayFile(options.script);
    } else if (options.headless && !options.screenshots) {
        throw Orvanta::UsageError("--headless needs a --script to play");
    }
    while ((!options.headless || options.screenshots) && program.Running()) program.Step();
    if (const int missed = program.MissedScreenshots()) {
        throw std::runtime_error(fmt::format("{} of the scenes have no picture", missed));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // No options means that help or the version was printed, which counts as success.
        if (const auto options = Orvanta::ParseOptions(argc, argv)) Run(*options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanta: %s\n", error.what());
        return dynamic_cast<const Orvanta::UsageError*>(&error) ? BadUsage : Failure;
    }
}
