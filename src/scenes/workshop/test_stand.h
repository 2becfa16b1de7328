#pragma once

#include <string>

#include "engine/math/pose.h"
#include "engine/scene/object.h"

namespace Scenes {

/// The room's node at the middle of the test stand's top, where a finished machine runs.
inline constexpr const char* TestStandNode = "test_stand";

/// How a machine on the stand is turned: its front toward the stand's place in the room.
Engine::Quat RunningMachineRotation();

/// A panel on a post beside the stand, facing its place in the room. It shows the stand's name
/// until a machine runs; then a running machine's own panel stands there, with the text `key`
/// below the title `titleKey`. `stand` is the middle of the stand's top. Returns the panel's
/// canvas, for a button below the text.
Engine::Object& AddTestStandPanel(Engine::Object& root, Engine::Vec3 stand,
                                  const std::string& titleKey, const std::string& key);

}  // namespace Scenes
