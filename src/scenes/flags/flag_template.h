#pragma once

#include "engine/scene/recipe.h"

namespace Scenes {

/// The flag that every flag manager builds from: a rounded label that names a part, with a thin
/// line down to it, an icon for a flag that leads somewhere, and a bar that fills while the laser
/// dwells on it. A ray's press or a fingertip's tap on the label selects it at once. At scale 1
/// its text is `FlagTextSize` metres tall.
Engine::Template FlagTemplate();

/// The font size of a flag's text at scale 1, in metres.
inline constexpr float FlagTextSize = 0.1f;

}  // namespace Scenes
