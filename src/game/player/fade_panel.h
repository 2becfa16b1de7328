#pragma once

#include "engine/ui/canvas_group.h"
#include "glidework/easing/float_easing.h"

namespace Game {

/// Hides the whole view while scenes change. Fading in covers the view; fading out clears it.
/// The canvas group's alpha is the cover's opacity, and its object is shown only while the alpha
/// is above 0; the panel itself stays active so that it can be found.
class FadePanel final : public Engine::Component {
public:
    static constexpr float FadeInDuration = 0.2f;
    static constexpr float FadeOutDuration = 0.3f;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    /// The live one in the loaded scenes, or null; a miss is not remembered.
    static FadePanel* Instance();

    bool Fading() const { return fadeEasing.Running(); }

    /// From clear to covering, each from its fixed start whatever the alpha is now.
    void FadeIn();
    /// From covering to clear.
    void FadeOut();
    /// Covering at once.
    void SetFadedIn();
    /// Clear at once.
    void SetFadedOut();

private:
    void Update() override;
    void Show(bool shown, float alpha) const;

    Glidework::FloatEasing fadeEasing;
};

}  // namespace Game
