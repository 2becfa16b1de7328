/*
 * Turns a laser held on the label into a selection of the flag above it, with Update feeding frame
 * time to the dwell and OnTimerEnd selecting at once and unselecting after a delay.
 */
#include "game/flags/flag3d_label_timer.h"

#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "engine/ui/rect_transform.h"
#include "game/flags/flag3d.h"

namespace Game {

void Flag3DLabelTimer::StartTimer() {
    dwell.Start();
    ShowBar(true);
    SetBar(0);
}

void Flag3DLabelTimer::StopTimer() {
    dwell.Stop();
    ShowBar(false);
    SetBar(0);
}

void Flag3DLabelTimer::OnTimerEnd() {
    // Stopped first, so that whatever OnSelect sets off finds the bar already hidden.
    StopTimer();
    if (auto* flag = GetObject().GetComponentInParent<Flag3D>()) flag->OnSelect();
    CallLater(&Flag3DLabelTimer::Unselect, DwellProgress::UnselectDelay);
}

void Flag3DLabelTimer::Unselect() {
    // Looked up again, since this runs later and OnTimerEnd keeps no pointer.
    if (auto* flag = GetObject().GetComponentInParent<Flag3D>()) flag->OnUnselect();
}

void Flag3DLabelTimer::Update() {
    if (!dwell.Running()) return;
    if (dwell.Advance(Engine::Time::Delta())) OnTimerEnd();
    SetBar(dwell.Fill());
}

void Flag3DLabelTimer::ShowBar(bool shown) const {
    if (progressBar) progressBar->GetObject().SetActive(shown);
}

void Flag3DLabelTimer::SetBar(float share) const {
    if (progressBar) progressBar->SetAnchorMax({share, progressBar->AnchorMax().y});
}

}  // namespace Game
