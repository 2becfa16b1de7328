#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "glidework/easing/float_easing.h"
#include "viewer/flags/circle_flag_label.h"
#include "viewer/flags/flag_circle_graphics.h"
#include "viewer/flags/i_flag_content.h"

namespace Viewer {

/// The compact view of a flag, for small screens: a round icon at the point that grows while the
/// flag is active, with its title popping up under the mouse. Activating it hands the host page
/// the flag's details, which the page shows itself.
class CircleFlag final : public Engine::Component,
                         public IFlagContent,
                         public Engine::HoverHandler {
public:
    static constexpr float ActiveSize = 50;    ///< Canvas units.
    static constexpr float InactiveSize = 30;  ///< The same.

    Engine::Ref<FlagCircleGraphics> flagCircleGraphics;
    Engine::Ref<CircleFlagLabel> circleFlagLabel;

    void Init(FlagPoint& flagPoint, const FlagJson* flagJson) override;
    /// The circle has no height.
    void SetNormalizedHeight(float /*height*/) override {}
    void SetAlpha(float alpha) override;
    Engine::Object& GameObject() override { return GetObject(); }
    /// Sends the host the flag's details and grows the icon, which shows its selected picture.
    void Activate() override;
    /// Shrinks the icon back to its kind's picture; nothing is sent.
    void Deactivate() override;

private:
    static constexpr float ResizeDuration = 0.8f;

    void Update() override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void ResizeIcon(float size, bool selected);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::optional<FlagJson> flagJson;
    Engine::Ref<Engine::RectTransform> flagCircleGraphicsRectTransform;
    Glidework::FloatEasing flagCircleGraphicsRectTransformSizeEasing;
};

}  // namespace Viewer
