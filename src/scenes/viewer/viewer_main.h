#pragma once

#include "scenes/main/main_scene.h"

namespace Scenes {

/// The viewer's scene "Main": the application for the locale and the first scene, the scene
/// loader, the host bridge, the software cursor and the collider view. There is no rig: the
/// viewer is worked with the mouse and touches.
void BuildViewerMain(Engine::Object& root, const Edition& edition);

}  // namespace Scenes
