/*
 * Lays out and colours the line of a label flag. With pivot and anchors at the direction's corner,
 * a new height moves only the far end. Height calls before `Init` do nothing, as it stores the
 * rectangle.
 */
#include "viewer/flags/flag_line.h"

#include "viewer/flags/label_flag.h"

namespace Viewer {

void FlagLine::Init(const FlagPoint& point, const FlagJson* /*flagJson*/) {
    rectTransform = Engine::RectOf(*this);
    ApplyFlagLayout(*rectTransform, point.direction);
    SetHeight(point.length * LabelFlag::DefaultLineHeight);
}

void FlagLine::SetHeight(float height) {
    if (rectTransform) rectTransform->SetHeight(height);
}

Engine::Color FlagLine::Color() const {
    const auto* image = GetObject().GetComponent<Engine::Image>();
    return image ? image->GetColor() : Engine::Colors::White;
}

void FlagLine::SetColor(Engine::Color value) {
    if (auto* image = GetObject().GetComponent<Engine::Image>()) image->SetColor(value);
}

}  // namespace Viewer
