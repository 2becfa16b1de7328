#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/scene/event.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The program's log. It only tells its listeners. Main thread only: workers throw instead.
namespace Log {

/// Message, stack trace and type. Errors, asserts and exceptions carry a trace.
Event<const std::string&, const std::string&, LogType>& MessageLogged();

void Write(LogType type, const std::string& message);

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
