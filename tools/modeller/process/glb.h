#pragma once

#include <filesystem>

#include "modeller/model/model.h"

namespace Modeller {

/// Writes binary glTF: a node for each of the model's, colour in COLOR_0, and a material for each
/// shading class. Roles and the moving mark go into node extras. Throws std::runtime_error.
void WriteGlb(const Model& model, const std::filesystem::path& file);

/// Reads any static binary glTF. Base colours and textures become vertex colours. A node's extras
/// may set `walkable`, `surroundings`, `detail`, `no_collision` and `table_only`, which hold for
/// its children too, and `moving`. Throws std::runtime_error.
Model ReadGlb(const std::filesystem::path& file);

}  // namespace Modeller
