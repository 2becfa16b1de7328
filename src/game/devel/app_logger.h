#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/system/log.h"

namespace Game {

/// Appends every engine log message of a switched-on type to a text file in the persistent data
/// folder, named by the time the logger was made. It outlives scene loads; destroying it stops the
/// logging. A file that cannot be written is reported once, and the program goes on.
class AppLogger final : public Engine::Component {
public:
    bool error = true;
    bool assert = true;
    bool warning = true;
    bool log = true;
    bool exception = true;
    std::string logFilePath;  ///< Empty until the logger is awake.

    /// Writes the message if its type is switched on, opening and closing the file each time.
    void HandleLog(const std::string& logString, const std::string& stackTrace,
                   Engine::LogType type);
    /// One entry, stamped with the local time of now. Errors, asserts and exceptions carry their
    /// stack trace under a heading, even an empty one.
    static std::string FormatLogMessage(const std::string& logString, const std::string& stackTrace,
                                        Engine::LogType type);
    /// False for a value outside the five types.
    bool IsLogTypeEnabled(Engine::LogType logType) const;
    /// "log_" and the local date and time of now, to the second.
    static std::string GenerateLogFilename();

private:
    void Awake() override;
    void OnDestroy() override;

    bool reportingFailure = false;
    bool failureReported = false;
};

}  // namespace Game
