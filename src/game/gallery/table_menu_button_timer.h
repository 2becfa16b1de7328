#pragma once

#include "engine/scene/component.h"
#include "game/gallery/dwell_progress.h"

namespace Engine {
class Image;
}

namespace Game {

/// A table button's dwell: the laser held on the button for 1.2 s clicks it.
class TableMenuButtonTimer final : public Engine::Component {
public:
    /// Its fill shows the progress; its object shows only while the timer counts.
    Engine::Ref<Engine::Image> progressBar;

    void StartTimer();
    void StopTimer();
    void UpdateProgress(float progressToSet);
    /// Clicks the button that the timer belongs to.
    void OnTimerEnd();
    /// Marks the end of the selection's pause; there is nothing to undo on a table button.
    void Unselect() {}

    float Progress() const { return dwell.Progress(); }
    bool TimerRunning() const { return dwell.Running(); }

private:
    void Awake() override { ShowBar(false); }
    void Update() override;
    void OnDisable() override { StopTimer(); }

    void ShowBar(bool shown) const;

    DwellProgress dwell;
};

}  // namespace Game
