#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/log.h"

namespace Game {

/// Watches the log for shader variants that were not found and writes each distinct message once a
/// run to numbered files in the persistent data folder: at once when 100 are waiting, else every
/// 10 s, and whatever still waits when it ends. Numbering starts at 0 each run, overwriting.
class MissingShaderVariantsDetector final : public Engine::Component {
public:
    std::vector<std::string> detectedRecords;
    std::vector<std::string> recordsToOutput;
    static constexpr std::string_view LogFilePrefix = "missing_shader_variants_";
    int fileCounter = 0;
    float saveTimeCounter = 0;  ///< Seconds since the last periodic write.

    void HandleLog(const std::string& logString, const std::string& stackTrace,
                   Engine::LogType type);
    /// Holds "shader", "variant" and "not found", in any case.
    static bool IsShaderVariantMissingErrorMessage(std::string_view message);
    void ProcessShaderVariantMissingErrorMessage(const std::string& message);
    /// Writes what waits to the next numbered file; with nothing waiting, uses up no number.
    void OutputRecords();
    /// Replaces the file in the persistent data folder; logs a warning if it cannot.
    static void WriteRecordsToLogFile(const std::vector<std::string>& records,
                                      const std::string& filename);

private:
    static constexpr std::size_t RecordsPerFile = 100;
    static constexpr float SavePeriod = 10;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Game
