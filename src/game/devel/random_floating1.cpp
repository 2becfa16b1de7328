/*
 * Each frame draws a new random point in a sphere around the centre and moves the object part of
 * the way there.
 */
#include "game/devel/random_floating1.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace Game {

void RandomFloating1::PickTarget() {
    targetPosition = center + Engine::Random::InsideUnitSphere() * radius;
}

void RandomFloating1::Update() {
    PickTarget();
    // A speed of 2 over 0.02 s covers 0.04 of the distance; the cap of 1 keeps a long frame from
    // overshooting.
    const float step = std::clamp(smoothSpeed * Engine::Time::Delta(), 0.0f, 1.0f);
    Engine::Object& object = GetObject();
    object.SetPosition(glm::mix(object.Position(), targetPosition, step));
}

void RandomFloating1::OnDrawGizmos(Engine::Gizmos& gizmos) {
    gizmos.color = Engine::Colors::Blue;
    gizmos.DrawWireSphere(center, radius);
}

}  // namespace Game
