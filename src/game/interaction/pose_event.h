#pragma once

#include "engine/interaction/hand_reader.h"
#include "game/player/player_hand_type.h"

namespace Game {

/// Undefined 0, Rock 1, Scissors 2, Paper 3, ThumbsUp 4, ThumbsDown 5, Stop 6, Point 7.
using PoseType = Engine::HandPose;

/// The data of "HandPose".
struct PoseEvent {
    PoseType poseType = PoseType::Undefined;
    PlayerHandType handType = PlayerHandType::Left;
    bool active = false;  ///< True as the pose begins, false as it ends.

    bool operator==(const PoseEvent&) const = default;
};

}  // namespace Game
