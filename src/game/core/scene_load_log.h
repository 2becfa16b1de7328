#pragma once

#include "engine/assets/load_handle.h"
#include "engine/system/log.h"

namespace Game {

/// Logs how the finished load of a scene went, and why if it failed.
inline void LogSceneLoad(const std::string& sceneName, const Engine::LoadHandle& load) {
    if (load.Succeeded()) return Engine::Log::Info("Scene [{}] loaded", sceneName);
    Engine::Log::Warning("Catalogue: {}: {}", sceneName, load.Error());
    Engine::Log::Error("Scene [{}] loading failed", sceneName);
}

}  // namespace Game
