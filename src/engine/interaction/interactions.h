#pragma once

#include "engine/interaction/hand_reader.h"
#include "engine/scene/service.h"

namespace Engine {

/// Once a frame, after tracking and before `Update`: reads both hands, then drives every pose
/// detector, interactor and teleporter. They start it themselves.
class Interactions final : public Service {
public:
    const HandReader& Reader(HandSide side) const { return readers[side]; }

private:
    void Run(Phase phase) override;

    PerHand<HandReader> readers;
};

}  // namespace Engine
