#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/service.h"

namespace Engine {

/// Integers kept by key in the persistent data folder. Every change is stored at once. A damaged
/// file reads as empty; one that cannot be read is never saved over. If the file cannot be
/// written, that is logged once and the values last for the run.
class Preferences final : public Service {
public:
    Preferences();

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

private:
    void Save();

    std::filesystem::path file;  ///< Empty in a world without a data folder, or one not to touch.
    std::map<std::string, int> values;
    bool saveFailureReported = false;
};

}  // namespace Engine
