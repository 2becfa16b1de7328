#pragma once

#include <string>

#include "engine/system/log.h"
#include "game/events/event_manager.h"

namespace Orvanta {

struct TraceLine {
    double seconds;
    std::string kind;  ///< "event", "info", "warning", "error" or "done".
    std::string text;

    /// "SECONDS KIND TEXT", on one line.
    std::string ToString() const;
};

/// What happens in a run: the bus's events, the log, and the script's progress.
class Trace : public Engine::Referent {
public:
    /// Unless `print` sends everything to standard output, problems go to standard error.
    explicit Trace(bool print);

    Engine::Event<const TraceLine&> written;

    void Write(std::string kind, std::string text);

private:
    void OnEvent(std::string_view id, const Game::EventData& data);
    void OnLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    bool print;
};

}  // namespace Orvanta
