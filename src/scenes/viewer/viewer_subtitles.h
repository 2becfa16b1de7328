#pragma once

#include "engine/scene/object.h"

namespace Scenes {

/// The subtitles of the viewer's animations: a screen canvas with one panel low in the middle,
/// light text on a dark backing that stays readable over any part of a picture, on a projector
/// too. The manager sizes the panel and its font for the screen.
void AddViewerSubtitles(Engine::Object& root);

}  // namespace Scenes
