#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Object;
}

namespace Game {
class LocationsViewer;
class TutorialUI;
}  // namespace Game

namespace Scenes {

/// The carousel of locations, filling `area`.
Game::LocationsViewer& BuildLocationsViewer(Engine::Object& area);

/// The video tutorial's panel over the whole of `area`, with the video as large as it can be in
/// the room given, in canvas units from the area's top left. The menu hides it until it plays.
Game::TutorialUI& BuildTutorialPanel(Engine::Object& area, Engine::Vec2 roomTopLeft,
                                     Engine::Vec2 roomSize);

}  // namespace Scenes
