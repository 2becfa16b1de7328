#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/widgets/cornered_background.h"
#include "glidework/easing/float_easing.h"
#include "viewer/scene_json.h"

namespace Viewer {

class FlagPoint;

/// The title that pops up beside a circle flag while the mouse is over it.
class CircleFlagLabel final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> labelText;
    Engine::Ref<Game::CorneredBackground> corneredBackground;

    /// Titles the label from the record, or from the point's id without one, sizes it to the
    /// title, colours it by the flag's kind and switches it off.
    void Init(const FlagPoint& flagPoint, const FlagJson* flagJson);
    /// Pops it up from nothing; nothing while it is up or popping.
    void Activate();
    /// Shrinks it away from where it is; nothing while it is not up.
    void Deactivate();
    bool Active() const { return active; }

private:
    static constexpr float TextMargin = 20;  ///< Canvas units, both sides together.
    static constexpr float PopDuration = 0.3f;
    static constexpr float ShrinkDuration = 0.2f;
    /// A shrink that ends below this scale switches the label off.
    static constexpr float GoneScale = 0.1f;

    void Update() override;
    void SetScale(float scale) const;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool active = false;
    Glidework::FloatEasing scaleEasing;
};

}  // namespace Viewer
