#pragma once

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// A component that shows something. While it is enabled and its object is active, the renderer
/// asks it to `Draw` once for each picture, both eyes together: after `LateUpdate`, and not at all
/// in a frame that draws nothing.
class Drawable : public Component {
public:
    /// Must not create, destroy or switch objects.
    virtual void Draw(DrawList& list) = 0;

    /// Whether a camera that leaves out its object's layer leaves this out too. What lies on the
    /// screen, and not in the world, says no.
    virtual bool ObeysCullingMask() const { return true; }
};

}  // namespace Engine
