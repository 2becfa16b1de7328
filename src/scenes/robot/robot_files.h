#pragma once

#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/render/model.h"

namespace Scenes {

inline constexpr const char* RobotBodyAddress = "props/robot_body.glb";
inline constexpr const char* RobotFaceAtlasAddress = "pictures/robot/face_atlas.png";

/// What the robot is made of. The robot spawns in a scene's first frame; a scene that reads these
/// on its worker and holds them spares that frame the wait for their decoding.
struct RobotFiles {
    std::shared_ptr<const Engine::Model> body;
    std::shared_ptr<const Engine::Texture> faceAtlas;

    /// Throws, naming the file, when one cannot be read.
    static RobotFiles Read(Engine::AssetStore& store);
};

}  // namespace Scenes
