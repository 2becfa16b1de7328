#include "scenes/workshop/assembly_bay.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/system/log.h"
#include "game/assembly/game_model_piece.h"
#include "scenes/workshop/bay_sign.h"
#include "scenes/workshop/model_nodes.h"
#include "scenes/workshop/piece_label.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float MainTableTop = 0.75f, PieceTableTop = 0.8f;
/// The visitor's place, behind the main table's middle, and the ring of piece tables round it.
/// Each table is a step from the place, and the first two clear the main table's front corners.
constexpr float StandOff = 0.95f, RingRadius = 1.05f;
/// Where round the visitor's place each piece table stands, in degrees from straight ahead: the
/// first at either side of the main table, the last behind. A machine has no more pieces.
constexpr std::array RingPlaces{62.0f, -62.0f, 95.0f, -95.0f, 128.0f, -128.0f, 161.0f, -161.0f};
/// A loose piece rests this far above its table's top.
constexpr float RestingLift = 0.002f;

Vec3 VisitorPlace(const Pose& bay) { return bay.position - bay.rotation * Vec3{0, 0, StandOff}; }

struct PieceGraphics {
    Object& interactive;
    Object& still;
};

PieceGraphics AddGraphics(Object& piece, const Model& model, std::size_t node) {
    Object& interactive = piece.AddChild("Interactive");
    PlaceNode(model, node, interactive);
    Object& still = piece.AddChild("Static");
    PlaceNode(model, node, still);
    return {interactive, still};
}

void AddPiece(Object& machine, const Pose& bay, const MachinePlan& plan, const PiecePlan& piecePlan,
              const Model& model, float place) {
    const auto node = FindNode(model, piecePlan.node);
    if (!node) {
        Log::Warning("Workshop: the model of '{}' has no piece '{}'", plan.id, piecePlan.node);
        return;
    }
    const Model::Node& home = model.nodes[*node];
    Object& object = machine.AddChild(piecePlan.name);
    object.SetLocalPose({home.position, home.rotation});
    const Bounds bounds = NodeBounds(model, *node);
    auto& collider = object.AddComponent<BoxCollider>();
    collider.center = bounds.Center();
    collider.size = bounds.Size();

    const PieceGraphics graphics = AddGraphics(object, model, *node);
    AddPieceLabel(graphics.interactive, bounds, plan.PieceKey(piecePlan));

    auto& piece = object.AddComponent<Game::GameModelPiece>();
    piece.interactiveGraphics = graphics.interactive;
    piece.staticGraphics = graphics.still;
    piece.composedLocalPosition = home.position;
    piece.composedLocalRotation = home.rotation;
    // Its table stands in the ring, facing the visitor's place, and it rests on the table's top.
    const Quat facing = bay.rotation * Yaw(place);
    const Vec3 table =
        VisitorPlace(bay) + facing * Vec3{0, 0, RingRadius} + Vec3{0, PieceTableTop, 0};
    piece.gameTablePosition = table;
    piece.gameTableRotation = facing;
    piece.decomposedWorldPosition = table + Vec3{0, RestingLift - bounds.min.y, 0};
    piece.decomposedWorldRotation = facing * home.rotation;
}

}  // namespace

Game::GameModel& AddAssemblyBay(Object& root, const Pose& bay, const MachinePlan& plan,
                                const Model& model, const Model& marking) {
    Object& floor = root.AddChild(plan.id + " Marking");
    floor.SetLocalPose({VisitorPlace(bay), bay.rotation});
    marking.Place(floor);

    Object& machine = root.AddChild(plan.id);
    const Pose onTable{bay.position + Vec3{0, MainTableTop, 0}, bay.rotation};
    machine.SetLocalPose(onTable);
    auto& game = machine.AddComponent<Game::GameModel>();
    game.modelId = plan.id;
    game.modelSceneName = plan.RunningSceneLabel();
    game.gameTablePosition = onTable.position;
    game.gameTableRotation = onTable.rotation;

    std::vector<std::string_view> pieces;
    for (const PiecePlan& piece : plan.pieces) pieces.push_back(piece.node);
    PlaceAllBut(model, pieces, machine.AddChild("Base"));
    for (std::size_t i = 0; i < plan.pieces.size() && i < RingPlaces.size(); ++i)
        AddPiece(machine, bay, plan, plan.pieces[i], model, RingPlaces.at(i));

    AddBaySign(root, bay, plan);
    return game;
}

}  // namespace Scenes
