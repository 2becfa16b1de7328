/*
 * Builds a panel as a pointable canvas, with the backing added first and the heading after it;
 * texts and buttons are then placed by their distance from the top edge.
 */
#include "scenes/lab/lab_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes::LabPanel {

using namespace Engine;

namespace {

constexpr float Rounding = 24;

}  // namespace

Object& Build(Object& parent, const std::string& title, Vec2 size) {
    Object& canvas = MenuLooks::AddPointableCanvas(parent, "Canvas", size);

    MenuLooks::AddBacking(canvas, Rounding, MenuLooks::Panel);

    // Reaches from 36 down to 108.8, which leaves 16.8 before BelowTitle at 125.6.
    Label& heading =
        AddText(canvas, "Title", title, Margin, {size.x - 2 * Margin, TitleSize * 1.3f}, TitleSize);
    heading.SetBold(true);
    heading.SetColor(MenuLooks::Accent);
    return canvas;
}

Label& AddText(Object& canvas, const std::string& name, const std::string& text, float top,
               Vec2 size, float fontSize) {
    Label& label = MenuLooks::AddText(canvas, name, "", fontSize);
    label.SetAlignment(Anchor::TopLeft);
    label.SetText(text);
    // Heights run upward from the anchor, so a distance down the panel goes in negated.
    RectOf(label).Place(Anchor::Top, {0, -top}, size);
    return label;
}

Button& AddButton(Object& canvas, const std::string& name, const std::string& text, float top) {
    // Read from the canvas, so the button fits the panel it is on: one 800 wide gives 728.
    const float width = RectOf(canvas).SizeDelta().x - 2 * Margin;
    Button& button = MenuLooks::AddButton(canvas, name, "", {.textSize = TextSize});
    RectOf(button).Place(Anchor::Top, {0, -top}, {width, ButtonHeight});
    button.GetObject().GetComponentInChildren<Label>()->SetText(text);
    return button;
}

}  // namespace Scenes::LabPanel
