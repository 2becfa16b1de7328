#pragma once

namespace Engine {
class Object;
}

namespace Scenes {

/// The robot's picture panel on `panel`: a small rounded card that shows a tutorial's pictures,
/// closed until a tutorial opens it.
void BuildRobotVideoPanel(Engine::Object& panel);

}  // namespace Scenes
