#pragma once

#include "scenes/main/main_scene.h"

namespace Scenes {

/// The viewer's scene "Main": the application for the locale and the first scene, the scene
/// loader, and the host bridge. There is no rig: the viewer is worked with the mouse and touches.
void BuildViewerMain(Engine::Object& root, const Edition& edition);

}  // namespace Scenes
