#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"
#include "game/widgets/cornered_background.h"
#include "viewer/flags/flag_circle_graphics.h"
#include "viewer/flags/flag_label_panel.h"
#include "viewer/flags/flag_line.h"
#include "viewer/flags/i_flag_content.h"

namespace Viewer {

/// The desktop view of a flag: a dot at the point, a line from it and a title at the line's end.
/// Activating it opens the title into the flag's text, unless the host shows flag details
/// itself, when it is handed them and the panel stays closed.
class LabelFlag final : public Engine::Component, public IFlagContent {
public:
    /// Canvas units of line for one flag unit of a point's length.
    static constexpr float DefaultLineHeight = 100;

    Engine::Ref<FlagLine> flagLine;
    Engine::Ref<FlagLabelPanel> flagLabelPanel;
    Engine::Ref<Game::CorneredBackground> detailTextBackground;  ///< The text part's.
    Engine::Ref<FlagCircleGraphics> flagCircleGraphics;          ///< The dot at the point.

    /// Lays out line and panel, then colours them by the flag's kind.
    void Init(FlagPoint& flagPoint, const FlagJson* flagJson) override;
    void SetNormalizedHeight(float height) override;
    void SetAlpha(float alpha) override;
    Engine::Object& GameObject() override { return GetObject(); }
    void Activate() override;
    void Deactivate() override;

private:
    void ApplyPalette(const FlagJson* flagJson) const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::optional<FlagJson> flagJson;
};

}  // namespace Viewer
