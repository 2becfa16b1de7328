#pragma once

#include "app/script/script_player.h"

namespace Orvanta {

/// wait, until, dump
void AddBasicCommands(CommandTable& commands);

}  // namespace Orvanta
