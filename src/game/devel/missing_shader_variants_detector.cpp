/*
 * Filters every log message it hears down to missing shader variants and queues each new one for a
 * numbered text file. HandleLog feeds the queue, while a full batch, the timer in Update or
 * destruction empties it through OutputRecords. One list remembers everything seen; the other
 * holds just what awaits writing.
 */
#include "game/devel/missing_shader_variants_detector.h"

#include <algorithm>
#include <system_error>

#include "engine/scene/object.h"
#include "engine/system/files.h"
#include "engine/system/time.h"

namespace Game {

void MissingShaderVariantsDetector::Awake() {
    // Survives scene changes, so the seen list and the file numbering carry on through them.
    Engine::KeepAcrossScenes(GetObject());
    Engine::Log::MessageLogged().Subscribe(this, &MissingShaderVariantsDetector::HandleLog);
}

void MissingShaderVariantsDetector::OnDestroy() {
    Engine::Log::MessageLogged().Unsubscribe(this, &MissingShaderVariantsDetector::HandleLog);
    // What has not reached a file yet would otherwise be lost with the run.
    OutputRecords();
}

void MissingShaderVariantsDetector::Update() {
    saveTimeCounter += Engine::Time::Delta();
    // A full batch written in between does not restart this timer, so the next periodic write may
    // follow it closely.
    if (saveTimeCounter <= SavePeriod) return;
    saveTimeCounter = 0;
    OutputRecords();
}

void MissingShaderVariantsDetector::HandleLog(const std::string& logString, const std::string&,
                                              Engine::LogType) {
    if (IsShaderVariantMissingErrorMessage(logString)) {
        ProcessShaderVariantMissingErrorMessage(logString);
    }
}

bool MissingShaderVariantsDetector::IsShaderVariantMissingErrorMessage(std::string_view message) {
    std::string lower{message};
    // Lowers ASCII letters only, whatever the locale; other bytes pass through unchanged.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return lower.find("shader") != std::string::npos &&
           lower.find("variant") != std::string::npos &&
           lower.find("not found") != std::string::npos;
}

void MissingShaderVariantsDetector::ProcessShaderVariantMissingErrorMessage(
    const std::string& message) {
    // Compares whole messages with everything seen, written or not, so two texts that differ in
    // one character are both kept.
    if (std::ranges::find(detectedRecords, message) != detectedRecords.end()) return;
    detectedRecords.push_back(message);
    recordsToOutput.push_back(message);
    // The hundredth waiting message triggers the write without waiting for the timer.
    if (recordsToOutput.size() >= RecordsPerFile) OutputRecords();
}

void MissingShaderVariantsDetector::OutputRecords() {
    if (recordsToOutput.empty()) return;
    WriteRecordsToLogFile(recordsToOutput, fmt::format("{}{}.txt", LogFilePrefix, fileCounter));
    // Emptied after each write, so that no message is repeated in the next file.
    recordsToOutput.clear();
    ++fileCounter;
}

void MissingShaderVariantsDetector::WriteRecordsToLogFile(const std::vector<std::string>& records,
                                                          const std::string& filename) {
    std::string text;
    for (const std::string& record : records) text += record + '\n';
    const auto file = Engine::PersistentDataFolder() / filename;
    try {
        Engine::ReplaceFile(file, text);
    } catch (const std::system_error& error) {
        Engine::Log::Warning("Could not write {}: {}", file.string(), error.what());
    }
}

}  // namespace Game
