/*
 * Presents a rectangle's paired offsets, size and position as single numbers. Getters read the
 * rectangle afresh and setters write straight through, so nothing is cached and several wrappers
 * of one rectangle agree. The rectangle must still exist at every call.
 */
#pragma once

#include "engine/ui/rect_transform.h"

namespace Game {

/// Edits a rectangle one edge or coordinate at a time. Edges count inwards from the anchors.
class RectTransformExtension {
public:
    explicit RectTransformExtension(Engine::RectTransform& rect) : rectTransform(rect) {}
    virtual ~RectTransformExtension() = default;

    virtual Engine::RectTransform& RectTransform() const { return *rectTransform; }

    virtual float Left() const { return rectTransform->OffsetMin().x; }
    // The far corner's offset is negative when it lies inside its anchor, so the sign is turned:
    // an `OffsetMax().x` of -8 reads as 8.
    virtual float Right() const { return -rectTransform->OffsetMax().x; }
    virtual float Top() const { return -rectTransform->OffsetMax().y; }
    virtual float Bottom() const { return rectTransform->OffsetMin().y; }
    virtual float Width() const { return rectTransform->SizeDelta().x; }
    virtual float Height() const { return rectTransform->SizeDelta().y; }
    virtual float X() const { return rectTransform->AnchoredPosition().x; }
    virtual float Y() const { return rectTransform->AnchoredPosition().y; }

    virtual void SetLeft(float value) { rectTransform->SetOffsetMin({value, Bottom()}); }
    // The offset is written as a pair, so the other half is read back and its sign restored. With
    // `OffsetMax` at (-8, -3), `SetRight(5)` reads `Top()` as 3 and writes (-5, -3).
    virtual void SetRight(float value) { rectTransform->SetOffsetMax({-value, -Top()}); }
    virtual void SetTop(float value) { rectTransform->SetOffsetMax({-Right(), -value}); }
    virtual void SetBottom(float value) { rectTransform->SetOffsetMin({Left(), value}); }
    virtual void SetWidth(float value) { rectTransform->SetSizeDelta({value, Height()}); }
    virtual void SetHeight(float value) { rectTransform->SetSizeDelta({Width(), value}); }
    virtual void SetX(float value) { rectTransform->SetAnchoredPosition({value, Y()}); }
    virtual void SetY(float value) { rectTransform->SetAnchoredPosition({X(), value}); }

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Game
