#pragma once

#include <string>

#include "engine/input/key.h"

namespace Engine {

/// As printed on the key of a US keyboard, such as "W", "7", "F1" or "Shift". The space bar, which
/// has nothing printed on it, reads as "Space".
std::string KeyName(Key key);

}  // namespace Engine
