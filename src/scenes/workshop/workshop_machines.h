#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/level/moving_part.h"

namespace Scenes {

/// A part that moves while the finished machine runs on the test stand.
struct RunningPart {
    std::string node;
    Game::MovingPart::Motion motion = Game::MovingPart::Motion::Spin;
    Engine::Vec3 axis = Engine::Axis::Up;  ///< In the node's own space.
    float amount = 360;  ///< Degrees a turn (negative the other way), or metres to either side.
    float period = 1;    ///< Seconds.
};

/// A loose piece: a moving node of the machine's model, and the name that its object, and so its
/// table, is known by.
struct PiecePlan {
    std::string node;
    std::string name;
};

/// One of the workshop's machines to put together.
struct MachinePlan {
    std::string id;  ///< The game's model id; its texts are "Workshop.ID" and "Workshop.ID.NODE".
    std::string model;  ///< The address of its model, whose nodes are the pieces.
    std::vector<PiecePlan> pieces;
    std::vector<RunningPart> running;
    float runningScale = 1;  ///< Of the copy that runs on the test stand.

    /// The room's node where its bay stands.
    std::string BayNode() const { return "bay_" + id; }
    /// The label of the scene in which it runs, revealed once it is whole.
    std::string RunningSceneLabel() const { return "workshop_" + id + "_running"; }
    std::string TitleKey() const { return "Workshop." + id; }
    std::string AboutKey() const { return TitleKey() + ".About"; }
    std::string PieceKey(const PiecePlan& piece) const { return TitleKey() + "." + piece.node; }
};

/// The nacelle of a wind turbine, a Francis turbine with its generator and a pressurised-water
/// reactor's vessel, in the order of their bays.
const std::vector<MachinePlan>& WorkshopMachines();

}  // namespace Scenes
