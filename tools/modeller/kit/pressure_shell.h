#pragma once

#include "modeller/model/model.h"

/// Closed vessels: a cylinder between two dished heads, with a wall of its own thickness.
namespace Modeller {

/// A hollow vessel standing on its bottom pole at the origin, about the y axis: a cylinder of
/// `radius` outside, closed at both ends by half-ellipsoidal heads `headDepth` deep, its wall
/// `wall` thick throughout. `height` runs pole to pole and must exceed twice the head depth; a
/// wall as thick as the head is deep leaves no room inside and is drawn as no vessel.
Model PressureShell(float radius, float wall, float height, float headDepth, Material material,
                    int segments = 48);

/// The height of the bottom head's inside at a distance from the axis; the inside of its
/// cylinder beyond the head's rim.
float PressureShellFloor(float radius, float wall, float headDepth, float distance);

}  // namespace Modeller
