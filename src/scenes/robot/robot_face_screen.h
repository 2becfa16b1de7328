#pragma once

namespace Engine {
class Object;
}

namespace Scenes {

/// Puts the face on `screen`, whose +z points out of the robot's face: a picture of the face atlas,
/// with the `RobotFace` that picks its cells and the `RobotFacePlayer` that can show a video on it.
void BuildFaceScreen(Engine::Object& screen);

}  // namespace Scenes
