#pragma once

#include "engine/scene/object.h"

namespace Game {
class GalleryRoom;
}

namespace Scenes {

/// A small quiet plaque beside the about poster, at the hall's node `about_poster`, that opens the
/// developers' lab. It lies within the poster's reaching area, so the controller rays that the
/// area switches on reach it too. A hall without the node gets none, with a warning.
void AddLabButton(Engine::Object& root, Engine::Object& hall, const Game::GalleryRoom& room);

}  // namespace Scenes
