#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

enum class ClearMode { Skybox, SolidColor };

/// Looks along its object's +z, ignoring its scale. The window and screenshots show `Main`; a
/// headset takes the same camera's settings and brings its own eyes.
class Camera final : public Component {
public:
    static constexpr float DefaultFarClip = 20000;

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.05f;
    float farClip =
        DefaultFarClip;  ///< Objects wholly beyond it are left out; it costs no precision.
    LayerMask cullingMask = LayerMask::All();
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor = Colors::Black;
    int priority = 0;

    /// The enabled camera of the highest priority, the newest among equals; or none.
    static Camera* Main();

    /// Its view on a picture of that shape.
    View ViewFor(PixelSize picture) const;

    /// Viewport points run 0..1 across the screen and screen points are in pixels, both from the
    /// bottom left. Their z is metres ahead of the camera, negative behind it.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

    /// Rays start on the near clip plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
};

}  // namespace Engine
