/*
 * Turns bus events, log messages and script progress into timed lines. The handlers for the first
 * two and direct callers meet in `Write`, which prints the line or reports a problem, and then
 * passes it to the subscribers of `written` whether or not it was printed.
 */
#include "app/trace.h"

#include <algorithm>
#include <cstdio>

#include "engine/system/time.h"

namespace Orvanta {

using Engine::LogType;

std::string TraceLine::ToString() const {
    std::string line = fmt::format("{:.3f} {} {}", seconds, kind, text);
    // A message of several lines would otherwise look like several entries.
    std::ranges::replace(line, '\n', ' ');
    return line;
}

Trace::Trace(bool print) : print(print) {
    Game::EventManager::Invoked.Subscribe(this, &Trace::OnEvent);
    Engine::Log::MessageLogged().Subscribe(this, &Trace::OnLog);
}

void Trace::Write(std::string kind, std::string text) {
    const TraceLine line{Engine::Time::Now(), std::move(kind), std::move(text)};
    if (print) {
        std::puts(line.ToString().c_str());
        // Output to a pipe is buffered, so without the flush a reader would get lines late.
        std::fflush(stdout);
    } else if (line.kind == "warning" || line.kind == "error") {
        std::fputs(fmt::format("orvanta: {}: {}\n", line.kind, line.text).c_str(), stderr);
    }
    written.Invoke(line);
}

void Trace::OnEvent(std::string_view id, const Game::EventData& data) {
    // The pointer form gives null for a payload that is not a string, where the reference form
    // would throw; such an event is traced by its id alone.
    const auto* text = std::any_cast<std::string>(&data);
    Write("event", text ? fmt::format("{} {}", id, *text) : std::string(id));
}

void Trace::OnLog(const std::string& message, const std::string& /*stackTrace*/, LogType type) {
    Write(type == LogType::Log ? "info" : type == LogType::Warning ? "warning" : "error", message);
}

}  // namespace Orvanta
