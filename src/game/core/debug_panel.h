#pragma once

#include "engine/ui/canvas.h"

namespace Game {

/// Shows or hides the frame-rate canvas. The switch is the run's, not the panel's: it outlives
/// scene loads and applies to a panel made later.
class DebugPanel final : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> canvas;

    static bool Enabled() { return enabled; }
    /// Applies at once to the panel that exists, if any.
    static void SetEnabled(bool value);

    /// The live one in the loaded scenes, or null.
    static DebugPanel* Instance();

    /// Whether its canvas is shown.
    bool Active() const { return canvas && canvas->GetObject().ActiveSelf(); }
    void SetActive(bool value) const;

    void SetCanvasScaleFactor(float factor) const;

private:
    void Awake() override { SetActive(enabled); }

    static inline bool enabled = false;
};

}  // namespace Game
