#pragma once

#include "engine/scene/component.h"

namespace Robot {

/// A tutorial that the robot leads. While one is under way the robot makes no remarks of its own.
class RobotTutorial : public Engine::Component {
public:
    virtual bool UnderWay() const { return true; }
};

}  // namespace Robot
