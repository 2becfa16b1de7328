#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// Rich text (see `ParseRichText`) in its object's rectangle. Text that does not fit overflows.
/// Every measure is true at once after any change, also on an object that is switched off.
class Label final : public Graphic, public LayoutListener {
public:
    const std::string& Text() const { return text; }
    /// Allocates nothing for the text that it already has, or one no longer than an earlier one.
    void SetText(std::string_view value);

    /// The em, in canvas units. A line is 1.25 of it, a capital 0.73.
    float FontSize() const { return style.size; }
    void SetFontSize(float value);
    void SetBold(bool value);
    /// Where the text lies in the rectangle, such as `Anchor::TopLeft`. It starts centred.
    void SetAlignment(Vec2 value) { Change(alignment, value); }
    /// Whether lines break at the rectangle's width, as they do at first.
    void SetWrapping(bool value);
    /// Keeps the rectangle's height at `PreferredHeight`.
    void SetFitHeight(bool value);

    /// The width that it needs so as not to wrap.
    float PreferredWidth() { return LaidOut().NaturalWidth(); }
    /// At the rectangle's present width.
    float PreferredHeight() { return LaidOut().Height(); }
    int LineCount() { return static_cast<int>(LaidOut().Lines().size()); }

private:
    void OnRectChanged() override { FitHeight(); }
    void Build(const Rect& rect, GraphicMesh& mesh) override;

    const TextLayout& LaidOut();
    void Reshape();
    void FitHeight();

    std::string text;
    TextStyle style;
    Vec2 alignment = Anchor::Center;
    bool wrapping = true;
    bool fitHeight = false;

    TextLayout layout;
    bool shaped = false;
    float wrappedAt = 0;
};

}  // namespace Engine
