#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/service.h"

namespace Engine {

/// Integers kept by key in the persistent data folder. Every change is stored at once. A damaged
/// file reads as empty; if it cannot be written, that is logged and the value lasts for the run.
class Preferences final : public Service {
public:
    Preferences();

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

private:
    void Save() const;

    std::filesystem::path file;  ///< Empty in a world without a data folder.
    std::map<std::string, int> values;
};

}  // namespace Engine
