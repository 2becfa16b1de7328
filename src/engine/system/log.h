#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The program's log. It only tells its listeners, on the main thread. Another thread logs only
/// while it holds its messages back (`Holding`), for the main thread to write them later.
namespace Log {

/// Message, stack trace and type. Errors, asserts and exceptions carry a trace.
Event<const std::string&, const std::string&, LogType>& MessageLogged();

void Write(LogType type, const std::string& message);

struct Message {
    LogType type;
    std::string text;
};

/// While it lasts, what its thread logs goes into `held` and reaches no listener.
class Holding {
public:
    explicit Holding(std::vector<Message>& held);
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding();

private:
    std::vector<Message>* outer;
};

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
