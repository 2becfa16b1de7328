/*
 * Reads the size afresh from the `Screen` service at each call.
 */
#include "engine/input/screen.h"

namespace Engine {

Vec2 ScreenSize() { return Use<Screen>().size; }

}  // namespace Engine
