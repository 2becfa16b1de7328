#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Engine {

/// A sprite tinted by the colour; without a sprite, a plain rectangle of that colour.
class Image final : public Graphic {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { Change(sprite, std::move(value)); }

    /// The share of the width that is drawn, from the left: 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }

    /// Above 0 the sprite is sliced in nine: its quarters become corners of this size, and its
    /// middle lines stretch between them.
    void SetCornerSize(float value) { Change(cornerSize, value); }
    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    /// Mirrors it left to right (x) or top to bottom (y).
    void SetMirror(glm::bvec2 value) { Change(mirror, value); }

private:
    void Build(const Rect& rect, GraphicMesh& mesh) override;
    Rect Fitted(const Rect& rect) const;

    SpritePtr sprite;
    float fillAmount = 1;
    float cornerSize = 0;
    bool preserveAspect = false;
    glm::bvec2 mirror{false};
};

}  // namespace Engine
