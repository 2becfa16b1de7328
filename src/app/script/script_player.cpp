/*
 * Plays a script line by line against a running program. Each line is split into `Arguments`, its
 * first word picks a command from the table, and the command steps the program as far as it needs.
 * Trace lines arrive through a subscription and queue up in `unmatched`, which `Until` consumes.
 */
#include "app/script/script_player.h"

#include "app/line_reader.h"
#include "app/script/commands.h"
#include "engine/system/files.h"
#include "engine/system/text.h"
#include "engine/system/time.h"

namespace Orvanta {

using Engine::Time;

ScriptPlayer::ScriptPlayer(Program& program) : program(program) {
    AddBasicCommands(commands);
    AddDeviceCommands(commands);
    // Has to follow the device commands: it wraps their `press` and `release`, which would
    // otherwise replace the wrappers.
    AddDesktopCommands(commands);
    AddHostCommands(commands);
    program.GetTrace().written.Subscribe(this, &ScriptPlayer::Remember);
}

void ScriptPlayer::PlayFile(const std::string& file) {
    if (file != "-") {
        const auto lines = Engine::ReadFile(file);
        if (!lines) throw UsageError("cannot read the script " + file);
        return Play(*lines);
    }

    // Headless time stands still between lines; a window goes on living.
    const bool headless = program.GetOptions().headless;
    for (LineReader input; !input.Ended() && program.Running();) {
        if (const auto line = input.Next(headless)) {
            PlayLine(*line);
        } else if (!headless) {
            program.Step();
        }
    }
}

void ScriptPlayer::Play(std::string_view lines) {
    lineNumber = 0;
    for (const std::string_view line : Engine::Split(lines, '\n')) {
        if (program.Running()) PlayLine(line);
    }
}

void ScriptPlayer::PlayLine(std::string_view line) {
    // Blank and comment lines count as well, so that the number in an error matches the file.
    ++lineNumber;
    line = Engine::Trim(line);
    try {
        Arguments arguments(line);
        if (arguments.Empty()) return;
        const auto command = commands.find(arguments.Text());
        if (command == commands.end()) throw std::runtime_error("unknown command");
        command->second(*this, arguments);
        // Checked after the command has run, so a line with a word too many takes effect before it
        // fails.
        arguments.End();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("script line {}: {}: {}", lineNumber, line, error.what()));
    }
    program.GetTrace().Write("done", std::string(line));
}

void ScriptPlayer::Wait(float seconds) {
    for (const double end = Time::Now() + seconds; !Time::Reached(end) && program.Running();) {
        program.Step();
    }
}

void ScriptPlayer::Until(const std::string& text, float seconds) {
    for (const double end = Time::Now() + seconds; program.Running(); program.Step()) {
        // Lines queued before this call count too. With A, B and C queued, `until B` drops A and B
        // and leaves C for the next `until`.
        while (!unmatched.empty()) {
            const bool matches = unmatched.front().find(text) != std::string::npos;
            unmatched.pop_front();
            if (matches) return;
        }
        // Comes after the queue is searched, so a line written in the last frame before the limit
        // still matches.
        if (Time::Reached(end)) throw std::runtime_error(fmt::format("not within {} s", seconds));
    }
}

void ScriptPlayer::Remember(const TraceLine& line) {
    // An `until` would otherwise match the echo of the one before it.
    if (line.kind != "done") unmatched.push_back(line.ToString());
}

}  // namespace Orvanta
