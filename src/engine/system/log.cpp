/*
 * Routes each message to the list its thread is holding, if there is one, and otherwise to the
 * listeners of a single shared event. LogCurrentException turns a caught exception into such a
 * message.
 */
#include "engine/system/log.h"

#include <utility>

#include "engine/system/stack_trace.h"

namespace Engine {
namespace {

thread_local std::vector<Log::Message>* holding = nullptr;

}  // namespace

// Holdings nest: each remembers the list in force before it and its destructor restores that, so
// they must end in reverse order.
Log::Holding::Holding(std::vector<Message>& held) : outer(std::exchange(holding, &held)) {}

Log::Holding::~Holding() { holding = outer; }

Event<const std::string&, const std::string&, LogType>& Log::MessageLogged() {
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

void Log::Write(LogType type, const std::string& message) {
    if (holding) return holding->push_back({type, message});

    // A listener may log, or throw and so be logged; that must not go on for ever.
    constexpr int DeepestNesting = 3;
    static int nesting = 0;
    // Messages written at depths 0, 1 and 2 reach the listeners; one at depth 3 is dropped.
    if (nesting == DeepestNesting) return;

    const bool traced = type != LogType::Log && type != LogType::Warning;
    const std::string trace = traced ? CaptureStackTrace() : std::string();
    ++nesting;
    MessageLogged().Invoke(message, trace, type);
    --nesting;
}

void LogCurrentException(std::string_view where) {
    try {
        // Rethrowing gives access to the exception's type; with none being handled this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, fmt::format("{} threw: {}", where, error.what()));
    } catch (...) {
        Log::Write(LogType::Exception, fmt::format("{} threw", where));
    }
}

}  // namespace Engine
