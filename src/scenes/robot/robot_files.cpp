/*
 * Fetches the robot's body and face atlas from the given store.
 */
#include "scenes/robot/robot_files.h"

namespace Scenes {

RobotFiles RobotFiles::Read(Engine::AssetStore& store) {
    return {store.Get<Engine::Model>(RobotBodyAddress),
            store.Get<Engine::Texture>(RobotFaceAtlasAddress)};
}

}  // namespace Scenes
