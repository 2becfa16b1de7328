#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "scenes/exhibits/level_files.h"

namespace Scenes {

/// What a plant's full-size scene is made of, read on a worker before it is built.
struct PlantFiles {
    LevelFiles level;
    std::shared_ptr<Engine::AudioClip> remark;  ///< In the edition's locale, for a level script.
};

/// A plant at full size: its model with the parts that move, what stops rays and feet, the floor
/// to walk and teleport on, its light, its locations with the start first, its flags, and the
/// marked way back to the scene `gallerySceneName`, and the level script that the plan names.
void BuildPlantScene(Engine::Object& root, const PlantFiles& files,
                     const std::string& gallerySceneName);

}  // namespace Scenes
