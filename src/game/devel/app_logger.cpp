/*
 * Turns engine log messages into text entries and appends them to one file. Awake fixes the path
 * and then subscribes HandleLog, which filters by type, formats and writes. Two flags deal with
 * write failures: one limits the warning to a single time, the other keeps that warning from
 * coming back into the handler.
 */
#include "game/devel/app_logger.h"

#include <array>
#include <ctime>
#include <fstream>

#include "engine/scene/object.h"
#include "engine/system/files.h"

namespace Game {
namespace {

// Indexed by the numeric value of the log type, so the order must follow that of the enum.
constexpr std::array LogTypeNames{"Error", "Assert", "Warning", "Log", "Exception"};

std::string LocalTimeNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 64> text{};
    // The length is zero if the text does not fit, which gives an empty string; the formats used
    // here need 19 characters of the 64.
    const std::size_t length = std::strftime(text.data(), text.size(), format, &local);
    return {text.data(), length};
}

/// A value outside the five is written as its number.
std::string LogTypeName(Engine::LogType type) {
    // A negative value becomes a huge index here, so it too fails the bounds test and is written
    // as a number.
    const auto index = static_cast<std::size_t>(type);
    return index < LogTypeNames.size() ? LogTypeNames[index]
                                       : std::to_string(static_cast<int>(type));
}

bool CarriesTrace(Engine::LogType type) {
    return type == Engine::LogType::Error || type == Engine::LogType::Assert ||
           type == Engine::LogType::Exception;
}

}  // namespace

void AppLogger::Awake() {
    Engine::KeepAcrossScenes(GetObject());
    logFilePath = (Engine::PersistentDataFolder() / GenerateLogFilename()).string();
    // Said before subscribing, so that the file does not begin with its own name.
    Engine::Log::Info("App Logger Output File: {}", logFilePath);
    Engine::Log::MessageLogged().Subscribe(this, &AppLogger::HandleLog);
}

void AppLogger::OnDestroy() {
    Engine::Log::MessageLogged().Unsubscribe(this, &AppLogger::HandleLog);
}

void AppLogger::HandleLog(const std::string& logString, const std::string& stackTrace,
                          Engine::LogType type) {
    // The report of a failed write is not written either: it would only fail again.
    if (reportingFailure || !IsLogTypeEnabled(type)) return;
    std::ofstream file{logFilePath, std::ios::app | std::ios::binary};
    file << FormatLogMessage(logString, stackTrace, type) << '\n';
    // Closed before the stream is tested: buffered text may reach the disk only now, and a failure
    // to write it shows in the state afterwards.
    file.close();
    if (file || failureReported) return;
    failureReported = true;
    reportingFailure = true;
    Engine::Log::Warning("The application log cannot be written to {}", logFilePath);
    reportingFailure = false;
}

std::string AppLogger::FormatLogMessage(const std::string& logString, const std::string& stackTrace,
                                        Engine::LogType type) {
    std::string entry =
        fmt::format("{} [{}] {}", LocalTimeNow("%Y-%m-%d %H:%M:%S"), LogTypeName(type), logString);
    if (CarriesTrace(type)) entry += "\n---> Stack Trace:\n" + stackTrace;
    return entry;
}

bool AppLogger::IsLogTypeEnabled(Engine::LogType logType) const {
    switch (logType) {
    case Engine::LogType::Error: return error;
    case Engine::LogType::Assert: return assert;
    case Engine::LogType::Warning: return warning;
    case Engine::LogType::Log: return log;
    case Engine::LogType::Exception: return exception;
    }
    // Reached only by a value that matches no case above.
    return false;
}

std::string AppLogger::GenerateLogFilename() {
    return "log_" + LocalTimeNow("%Y-%m-%d_%H-%M-%S") + ".txt";
}

}  // namespace Game
