#pragma once

#include "engine/render/picture.h"

namespace Engine {

/// How many pixels are drawn. The scales are of width and height, so half draws a quarter of the
/// pixels, and they multiply. Whatever is drawn is stretched over the window or the eye.
struct Resolution {
    /// Of the eye textures, against the size that the headset recommends. Nothing to a window.
    float eyeTextureScale = 1;
    /// The part of the eye texture, or of the window's picture, that is used: 1 at most.
    float viewportScale = 1;
    /// Of the picture that the scene is drawn into; above 1 it supersamples.
    float renderScale = 1;

    /// Lets `Adapt` move the viewport scale, which then stays between the two bounds (and 1 at
    /// most). A lower bound above the upper one counts as the upper one.
    bool dynamic = false;
    float minDynamicScale = 0.6f;
    float maxDynamicScale = 1;

    PixelSize EyeTextureSize(PixelSize recommended) const;
    PixelSize ViewportSize(PixelSize whole) const;
    PixelSize DrawnSize(PixelSize viewport) const;

    /// Call once a frame with the seconds that it took and those that it may take. The viewport
    /// shrinks quickly while frames are late, and grows back slowly while there is time to spare.
    void Adapt(float frameTime, float budget);
};

}  // namespace Engine
