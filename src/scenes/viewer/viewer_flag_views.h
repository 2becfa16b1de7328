#pragma once

#include "scenes/viewer/viewer_flags.h"

namespace Viewer {
class CircleFlag;
class LabelFlag;
}  // namespace Viewer

namespace Scenes {

/// The circle view under `flag`: the round icon, clicked to activate, and its hover title.
Viewer::CircleFlag& AddCircleFlagView(Engine::Object& flag, const ViewerFlagPictures& pictures);

/// The label view under `flag`: a dot at the point, the line, and the title panel with its text
/// part and the text's open-scene button.
Viewer::LabelFlag& AddLabelFlagView(Engine::Object& flag, const ViewerFlagPictures& pictures);

}  // namespace Scenes
