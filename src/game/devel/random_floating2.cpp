#include "game/devel/random_floating2.h"

#include <glm/geometric.hpp>

#include "engine/scene/object.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace Game {

void RandomFloating2::PickTarget() {
    targetPosition = sphereCenter + Engine::Random::OnUnitSphere() * sphereRadius;
    const Engine::Vec3 toTarget = targetPosition - GetObject().Position();
    targetRotation = Engine::LookRotation(
        glm::length(toTarget) < SamePoint ? Engine::Vec3{0} : glm::normalize(toTarget));
    changeTime = Engine::Time::Now() + Engine::Random::Range(minChangeInterval, maxChangeInterval);
}

void RandomFloating2::Update() {
    if (Engine::Time::Reached(changeTime)) PickTarget();
    Engine::Object& object = GetObject();
    const float step = speed * Engine::Time::Delta();
    object.SetRotation(Engine::Slerp(object.Rotation(), targetRotation, step));
    object.SetPosition(OnSurface(object.Position() + object.Forward() * step));
}

Engine::Vec3 RandomFloating2::OnSurface(Engine::Vec3 position) const {
    Engine::Vec3 fromCenter = position - sphereCenter;
    // At the centre every direction is as near as any other: take the one it is heading in, so
    // that it still lands on the surface.
    if (glm::length(fromCenter) < SamePoint) fromCenter = GetObject().Forward();
    return sphereCenter + glm::normalize(fromCenter) * sphereRadius;
}

}  // namespace Game
