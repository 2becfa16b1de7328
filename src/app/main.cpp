#include <cstdio>

#include "app/program.h"
#include "app/script/script_player.h"

namespace {

constexpr int Failure = 1;
constexpr int BadUsage = 2;

void Run(const Orvanta::Options& options) {
    Orvanta::EndOnSignals();
    Orvanta::Program program(options);
    if (!options.script.empty()) {
        Orvanta::ScriptPlayer(program).PlayFile(options.script);
    } else if (options.headless) {
        throw Orvanta::UsageError("--headless needs a --script to play");
    }
    while (!options.headless && program.Running()) program.Step();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = Orvanta::ParseOptions(argc, argv)) Run(*options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanta: %s\n", error.what());
        return dynamic_cast<const Orvanta::UsageError*>(&error) ? BadUsage : Failure;
    }
}
