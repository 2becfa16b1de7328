#pragma once

#include <deque>
#include <map>

#include "app/program.h"
#include "app/script/arguments.h"

namespace Orvanta {

class ScriptPlayer;

/// Carries out one line, stepping the program for as long as it takes. It throws to fail the
/// script.
using Command = std::function<void(ScriptPlayer&, Arguments&)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

/// Plays the devices of a program from lines of text. It never calls a component.
class ScriptPlayer : public Engine::Referent {
public:
    explicit ScriptPlayer(Program& program);

    /// Each throws an error that names the failing line. "-" is standard input.
    void PlayFile(const std::string& file);
    void Play(std::string_view lines);

    Program& GetProgram() { return program; }
    void Wait(float seconds);
    /// Runs until a trace line after the last one matched holds `text`; throws after `seconds`.
    void Until(const std::string& text, float seconds);

private:
    void PlayLine(std::string_view line);
    void Remember(const TraceLine& line);

    Program& program;
    CommandTable commands;
    std::deque<std::string> unmatched;
    int lineNumber = 0;
};

}  // namespace Orvanta
