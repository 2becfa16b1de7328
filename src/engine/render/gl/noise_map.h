#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// The tiling noise behind clouds, grain and ripples. Red is broad billows, green and blue are the
/// two slopes of a wavy surface, and alpha is fine speckle; all lie around one half.
std::unique_ptr<Texture> MakeNoiseMap();

}  // namespace Engine
