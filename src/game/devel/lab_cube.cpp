/*
 * Stores the size and applies it to the object at once.
 */
#include "game/devel/lab_cube.h"

namespace Game {

void LabCube::SetScale(float value) {
    scale = value;
    GetObject().SetLocalScale(value);
}

}  // namespace Game
