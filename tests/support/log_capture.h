#pragma once

#include <string>
#include <vector>

#include "engine/system/log.h"

namespace Testing {

/// Collects what is logged while it lives.
class LogCapture : public Engine::Referent {
public:
    LogCapture() { Engine::Log::MessageLogged().Subscribe(this, &LogCapture::Record); }

    std::vector<std::string> lines;
    std::vector<std::string> problems;  ///< All but the info lines.

private:
    void Record(const std::string& message, const std::string&, Engine::LogType type) {
        lines.push_back(message);
        if (type != Engine::LogType::Log) problems.push_back(message);
    }
};

}  // namespace Testing
