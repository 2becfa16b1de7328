#pragma once

#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace Engine {

/// Lays one colour over the whole of every view: both eyes, the window and screenshots, above the
/// screen's overlays. The alpha of the canvas groups on its object and above it fades it, so a
/// canvas group can bring it in and out like any canvas.
class ViewCover final : public Drawable {
public:
    Color color = Colors::Black;

    /// The colour as it is drawn, faded by the groups.
    Color Shown() const;

    void Draw(DrawList& list) override;
    bool ObeysCullingMask() const override { return false; }
};

}  // namespace Engine
