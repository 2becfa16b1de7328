#pragma once

#include <optional>
#include <string_view>

#include "engine/xr/hand_joints.h"

/// An adult's hand and a controller, for the devices that have neither.
namespace Engine {

/// Open is a relaxed hand. Paper is flat with the palm up, Stop flat with the fingers up.
enum class HandShape { Open, Pinch, Rock, Scissors, Paper, ThumbsUp, ThumbsDown, Stop, Point };

/// "open", "pinch", or any other shape as it is spelled above.
std::optional<HandShape> HandShapeNamed(std::string_view name);

/// The joints of a hand whose index knuckle is at `aim`. In the Point shape the index finger lies
/// exactly along `aim`. Stop and the two thumbs take only its heading, because they are told
/// apart by how they stand to the vertical.
HandJoints ShapeHand(HandSide side, HandShape shape, const Pose& aim);

/// The grip pose of a controller that points along `aim`.
Pose GripPose(const Pose& aim);

}  // namespace Engine
