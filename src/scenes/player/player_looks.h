#pragma once

#include "engine/xr/hand_joints.h"

namespace Engine {
class Object;
class RayInteractor;
class Teleporter;
}  // namespace Engine

/// What the user sees of their own rig. Each model is one draw call.
namespace Scenes {

/// `aim` follows the controller's aim pose.
void AddControllerModel(Engine::Object& aim, Engine::HandSide side);
/// `skin` stands at the origin of the tracking space.
void AddHandModel(Engine::Object& skin, Engine::HandSide side);

void DressRay(Engine::RayInteractor& ray);
void DressTeleporter(Engine::Teleporter& teleporter);

}  // namespace Scenes
