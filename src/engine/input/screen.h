#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/service.h"

namespace Engine {

class Texture;

/// The window's picture, or the one that a run without a window would have.
class Screen final : public Service {
public:
    glm::ivec2 size{1280, 720};  ///< Pixels.
    float dpi = 0;               ///< 0 when unknown.

    /// A picture that the renderer draws at the mouse in place of the system's cursor; none brings
    /// that back. The hot spot is in pixels from the picture's top left.
    std::shared_ptr<const Texture> cursor;
    Vec2 cursorHotSpot{0};
};

/// In pixels.
Vec2 ScreenSize();

}  // namespace Engine
