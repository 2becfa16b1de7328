#pragma once

#include <map>

#include "engine/scene/service.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Keeps the screen's canvases fitted to it and points at them with the mouse and each touch.
class ScreenPointers final : public Service {
private:
    static constexpr int MouseId = -1;

    void Run(Phase phase) override;
    void FeedTouches();
    void FeedMouse();

    Pointer mouse{MouseId};
    std::map<int, Pointer> fingers;
    /// A touch also moves the mouse, which must neither click a second time nor hover afterwards.
    bool mouseFollowedTouch = false;
};

}  // namespace Engine
