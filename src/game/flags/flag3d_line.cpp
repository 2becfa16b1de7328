/*
 * Stretches a two-point line between start and end, following both every frame, and puts off an
 * animated hide until the label's fade time has passed.
 */
#include "game/flags/flag3d_line.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_config.h"

namespace Game {

void Flag3DLine::Init(Flag3DConfig& config) {
    if (!lineRenderer) return;
    noLine = config.LineThickness() <= 0;
    if (noLine) {
        lineRenderer->GetObject().SetActive(false);
        return;
    }
    // The thickness is in millimetres and the renderer's width in metres: 2 becomes 0.002.
    lineRenderer->SetWidth(config.LineThickness() / MillimetresPerMetre);
}

void Flag3DLine::Show(bool /*animated*/) {
    // A deactivation left over from an earlier animated Hide would otherwise switch the line off
    // again shortly after it was shown.
    CancelCall(&Flag3DLine::DeactivateSelf);
    if (!noLine) GetObject().SetActive(true);
}

void Flag3DLine::Hide(bool animated) {
    CancelCall(&Flag3DLine::DeactivateSelf);
    if (animated) {
        CallLater(&Flag3DLine::DeactivateSelf, Flag3D::HideAnimationDuration);
    } else {
        DeactivateSelf();
    }
}

void Flag3DLine::DeactivateSelf() { GetObject().SetActive(false); }

void Flag3DLine::Awake() {
    if (!lineRenderer) return;
    // A starting width only; Init has to come later for the configured thickness to last.
    lineRenderer->SetWidth(CreatedWidth);
    lineRenderer->gradient = Engine::Gradient(Engine::Colors::White, Engine::Colors::White);
}

void Flag3DLine::Update() {
    if (!lineRenderer || !start || !end) return;
    auto& points = lineRenderer->points;
    points.resize(2);
    points[0] = start->Position();
    points[1] = end->Position();
}

}  // namespace Game
