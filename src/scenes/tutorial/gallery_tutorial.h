#pragma once

#include "scenes/exhibits/exhibit_plan.h"
#include "scenes/tutorial/tutorial_files.h"

namespace Engine {
class Object;
}

namespace Game {
class GalleryRoom;
}

namespace Robot {
class RobotLocation;
}

namespace Scenes {

/// The robot's tour of the gallery, with the panel for its pictures, the spot where the robot
/// greets a user who stands at `start`, and the gate that lets the tour begin once the room has
/// opened its models and no menu or video tutorial is in the way. Gives the greeting spot.
Robot::RobotLocation& AddGalleryTutorial(Engine::Object& root, const TutorialFiles& files,
                                         Game::GalleryRoom& room, const SpotPlan& start);

}  // namespace Scenes
