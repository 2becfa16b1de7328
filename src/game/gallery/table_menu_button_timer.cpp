/*
 * Fills a progress bar while the laser rests on a button, and passes a full dwell to that button
 * as a click.
 */
#include "game/gallery/table_menu_button_timer.h"

#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "game/gallery/table_menu_button.h"

namespace Game {

void TableMenuButtonTimer::StartTimer() {
    dwell.Start();
    ShowBar(true);
    UpdateProgress(0);
}

void TableMenuButtonTimer::StopTimer() {
    dwell.Stop();
    ShowBar(false);
    UpdateProgress(0);
}

void TableMenuButtonTimer::UpdateProgress(float progressToSet) {
    if (progressBar) progressBar->SetFillAmount(progressToSet);
}

void TableMenuButtonTimer::OnTimerEnd() {
    // Stopping before the click makes a dwell count once: `Update` then returns early until
    // `StartTimer` runs again, so a laser that stays on the button does not click it repeatedly.
    StopTimer();
    if (auto* button = GetObject().GetComponentInParent<TableMenuButton>()) button->OnClick();
    CallLater(&TableMenuButtonTimer::Unselect, DwellProgress::UnselectDelay);
}

void TableMenuButtonTimer::Update() {
    if (!dwell.Running()) return;
    if (dwell.Advance(Engine::Time::Delta())) OnTimerEnd();
    UpdateProgress(dwell.Fill());
}

void TableMenuButtonTimer::ShowBar(bool shown) const {
    if (progressBar) progressBar->GetObject().SetActive(shown);
}

}  // namespace Game
