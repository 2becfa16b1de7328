#pragma once

#include "engine/xr/hand_joints.h"

namespace Game {

/// Left 0, Right 1.
using PlayerHandType = Engine::HandSide;

}  // namespace Game
