#pragma once

#include "modeller/model/model.h"

/// The forms in which a model is shown. Each starts from the model as built or read, keeps its
/// metres, its origin and all its nodes, and gives the same result on every run and any thread.
namespace Modeller {

inline constexpr std::size_t FullSizeTriangles = 250'000;
/// Less for a room, whose tables' models are seen with it.
inline constexpr std::size_t RoomTriangles = 150'000;
inline constexpr std::size_t TableTriangles = 25'000;
inline constexpr std::size_t TableDraws = 5;
inline constexpr std::size_t CollisionTriangles = 30'000;

/// The node that carries the merged surroundings of a full-size copy.
inline constexpr std::string_view SurroundingsNode = "surroundings";

/// The full-size copy: occlusion baked into the colours, and one mesh for each shading class of
/// the root, the surroundings and each moving node. The number of meshes is the number of draws.
Model Bake(const Model& model);

/// The same for a room, whose faces are subdivided less, and for a prop, less again.
Model BakeRoom(const Model& model);
Model BakeProp(const Model& model);

/// Without surroundings and detail, simplified, baked and merged. Moving nodes beyond the draw
/// budget, the smallest first, are merged into the root and lose their moving mark.
Model MakeTableCopy(const Model& model);

/// What stops rays and visitors, simplified, as at most two meshes: the one with the role
/// Walkable, carried by the node "walkable", and the rest. It has no other nodes.
Model MakeCollisionCopy(const Model& model);

/// Changes whenever the model does, or the way in which these copies and pictures are made.
std::uint64_t ContentHash(const Model& model);

}  // namespace Modeller
