#pragma once

#include "app/script/script_player.h"

namespace Orvanta {

/// wait, until, dump
void AddBasicCommands(CommandTable& commands);

/// input, head, look, aim, reach, press, release, stick, pose
void AddDeviceCommands(CommandTable& commands);

/// screenshot, mouse, wheel, touch. It also extends press and release, so it comes after the group
/// that has them. Points are pixels from the bottom left.
void AddDesktopCommands(CommandTable& commands);

/// host: a command to the viewer, as its host page would send it.
void AddHostCommands(CommandTable& commands);

}  // namespace Orvanta
