#pragma once

#include "engine/scene/component.h"
#include "game/gallery/dwell_progress.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// A flag label's dwell: the laser held on the label for 1.2 s selects its flag, which then shows
/// the pressed colour for 0.4 s.
class Flag3DLabelTimer final : public Engine::Component {
public:
    /// Its right anchor shows the progress; its object shows only while the timer counts.
    Engine::Ref<Engine::RectTransform> progressBar;

    void StartTimer();
    void StopTimer();
    /// Selects the flag that the timer belongs to.
    void OnTimerEnd();
    /// Lets go of the flag's selection.
    void Unselect();

    float Progress() const { return dwell.Progress(); }
    bool TimerRunning() const { return dwell.Running(); }

private:
    void Awake() override { ShowBar(false); }
    void Update() override;
    void OnDisable() override { StopTimer(); }

    void ShowBar(bool shown) const;
    void SetBar(float share) const;

    DwellProgress dwell;
};

}  // namespace Game
