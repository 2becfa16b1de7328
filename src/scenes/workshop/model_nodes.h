#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/model.h"

namespace Scenes {

/// The index of the model's node of that name, or none.
std::optional<std::size_t> FindNode(const Engine::Model& model, std::string_view name);

/// Makes an object of the node below `parent`, named after it, at no offset from `parent`, with
/// the objects of the nodes below it as `Model::Place` makes them.
Engine::Object& PlaceNode(const Engine::Model& model, std::size_t node, Engine::Object& parent);

/// Places every node of the model below `parent` but those named, and the nodes below them.
void PlaceAllBut(const Engine::Model& model, const std::vector<std::string_view>& left,
                 Engine::Object& parent);

/// Round the meshes of the node and of the nodes below it, in the node's own space.
Engine::Bounds NodeBounds(const Engine::Model& model, std::size_t node);

}  // namespace Scenes
