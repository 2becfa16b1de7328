#pragma once

#include "engine/scene/component.h"

namespace Game {

/// The developer's handles on how many pixels are drawn: the eye textures, the part of them that
/// is used, the scene's own render scale, and the dynamic resolution that moves the used part
/// between two bounds to keep the frame rate. They act on the renderer at once, and last the run.
class RenderController final : public Engine::Component {
public:
    /// The live one in the loaded scenes, or null.
    static RenderController* Instance();

    /// Of the headset's recommended eye-texture size; nothing to a window.
    float EyeTextureResolutionScale() const;
    void SetEyeTextureResolutionScale(float value);

    /// The share, 1 at most, of the eye texture or the window's picture that is drawn.
    float RenderViewportScale() const;
    void SetRenderViewportScale(float value);

    /// Of the picture that the scene is drawn into; above 1 it supersamples.
    float PlornRenderScale() const;
    void SetPlornRenderScale(float value);

    /// While on, the viewport scale shrinks when frames are late and grows back when there is time
    /// to spare, staying between the two bounds.
    bool XrtDynamicResolutionEnabled() const;
    void SetXrtDynamicResolutionEnabled(bool value);
    float XrtMinDynamicResolutionScale() const;
    void SetXrtMinDynamicResolutionScale(float value);
    float XrtMaxDynamicResolutionScale() const;
    void SetXrtMaxDynamicResolutionScale(float value);
};

}  // namespace Game
