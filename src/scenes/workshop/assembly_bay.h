#pragma once

#include "engine/math/pose.h"
#include "engine/render/model.h"
#include "game/assembly/game_model.h"
#include "scenes/workshop/workshop_machines.h"

namespace Scenes {

/// Puts one machine's bay below `root`. `bay` is the middle of the main table's place on the floor,
/// turned the way a visitor at the bay faces. The machine stands whole on the main table, made of
/// its fixed base and a `GameModelPiece` for each loose piece, whose table rises in a ring round
/// the visitor's place and which is labelled with its name while it is loose. The `marking` lies
/// on the floor round that place. Behind the table a sign with the machine's name is the button
/// that starts its game.
Game::GameModel& AddAssemblyBay(Engine::Object& root, const Engine::Pose& bay,
                                const MachinePlan& plan, const Engine::Model& model,
                                const Engine::Model& marking);

}  // namespace Scenes
