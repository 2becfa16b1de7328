#pragma once

#include "engine/scene/object.h"
#include "glidework/easing/float_easing.h"

namespace Viewer {

/// The press feedback of a flag's buttons: a part of the button eases to a uniform scale from
/// where its horizontal scale stands, OutCubic.
class FlagButtonPress {
public:
    static constexpr float PressedScale = 0.9f;
    static constexpr float PressDuration = 0.1f;

    /// `part` may be null, which makes every call do nothing.
    void EaseTo(Engine::Object* part, float scale, float duration);
    /// Shrinks it under a press, and brings it back as the press ends.
    void Press(Engine::Object* part) { EaseTo(part, PressedScale, PressDuration); }
    void Release(Engine::Object* part) { EaseTo(part, 1, PressDuration); }
    /// Each frame: advances a running easing and applies its value.
    void Advance(Engine::Object* part);
    /// Stops it and puts the scale back to 1, as when the button is switched off.
    void Reset(Engine::Object* part);

private:
    Glidework::FloatEasing scaleEasing;
};

}  // namespace Viewer
