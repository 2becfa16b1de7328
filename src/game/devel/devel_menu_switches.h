#pragma once

#include <string>

#include "engine/scene/object.h"

/// The two run-wide switches that both developer menus flip, and the lines that show them.
namespace Game::DevelMenuSwitches {

/// "FPS: ON" or "FPS: OFF", for the frame-rate canvas.
std::string FpsText();
/// "Flag colliders: ON" or "Flag colliders: OFF", for the flags' laser-target meshes.
std::string FlagCollidersText();

void ToggleFps();
/// Flips the meshes' switch and applies it at once to the targets that `which` takes in.
void ToggleFlagColliders(Engine::Include which);

}  // namespace Game::DevelMenuSwitches
