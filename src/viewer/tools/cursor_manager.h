#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "viewer/tools/cursor_type.h"

namespace Viewer {

/// The mouse cursor over the viewer's controls: the pointer picture, drawn by the viewer itself,
/// while the mouse is over a `CursorButton`, and the system's arrow elsewhere. A touch device
/// has no cursor, so with `AppEnvironment::IsMobile` it changes nothing.
class CursorManager final : public Engine::Component {
public:
    /// The pixel of the pointer picture, from its top left, that points.
    static constexpr Engine::Vec2 PointerHotSpot{16, 0};

    std::shared_ptr<const Engine::Texture> pointerCursor;

    /// The one found last while it lives, else the first of the loaded scenes; null when none.
    static CursorManager* Instance();

    /// Remembers `callerId` as the control that the cursor now belongs to.
    void SetCursor(CursorType cursorType, int callerId);
    /// Brings the system's cursor back, unless another control than `callerId` took it since; a
    /// `callerId` of 0 or below always does.
    void ResetCursor(int callerId);

private:
    int setCurrsorCallerId = 0;
};

}  // namespace Viewer
