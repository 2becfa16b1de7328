/*
 * Runs one scale easing for a part of a button. A press or release starts it from the current
 * scale, the per-frame call applies it, and a reset drops it.
 */
#include "viewer/flags/flag_button_press.h"

namespace Viewer {

void FlagButtonPress::EaseTo(Engine::Object* part, float scale, float duration) {
    if (!part) return;
    scaleEasing.Start(part->LocalScale().x, scale, duration, Glidework::EasingType::OutCubic);
}

void FlagButtonPress::Advance(Engine::Object* part) {
    if (!part || !scaleEasing.Running()) return;
    part->SetLocalScale(scaleEasing.Update());
}

void FlagButtonPress::Reset(Engine::Object* part) {
    scaleEasing.Stop();
    if (part) part->SetLocalScale(1);
}

}  // namespace Viewer
