#pragma once

#include <memory>
#include <vector>

#include "engine/ui/sprite.h"

namespace Robot {

/// A short sequence of pictures that the robot's panel shows in turn, in a loop.
class RobotVideo {
public:
    float frameTime = 1.0f;  ///< Seconds that each picture shows.
    std::vector<Engine::SpritePtr> frameSprites;

    float FrameTime() const { return frameTime; }
    const std::vector<Engine::SpritePtr>& FrameSprites() const { return frameSprites; }
};

using RobotVideoPtr = std::shared_ptr<const RobotVideo>;

}  // namespace Robot
