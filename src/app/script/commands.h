#pragma once

#include "app/script/script_player.h"

namespace Orvanta {

/// wait, until, dump
void AddBasicCommands(CommandTable& commands);

/// input, head, look, aim, reach, press, release, stick, pose
void AddDeviceCommands(CommandTable& commands);

}  // namespace Orvanta
