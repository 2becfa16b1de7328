#pragma once

#include <string>

#include "engine/math/vector.h"

namespace Engine {
class Button;
class Label;
class Object;
}  // namespace Engine

namespace Scenes {

/// The lab's wall panels: a dark rounded board with a title at its top, in canvas units of a
/// millimetre, that rays and fingers can work. Their texts are plain English for developers.
namespace LabPanel {

inline constexpr float TitleSize = 56;  ///< From 2 m, a capital stands about 1.2 degrees tall.
inline constexpr float TextSize = 34;   ///< From 1.5 m, a capital stands about 0.9 degrees tall.
inline constexpr float Margin = 36;
inline constexpr float ButtonHeight = 84;
/// Where the first thing below the title may go, from the panel's top.
inline constexpr float BelowTitle = Margin + TitleSize * 1.6f;

/// Makes `parent` a panel of `size` with `title`, and gives back its canvas, whose centre is the
/// parent's origin.
Engine::Object& Build(Engine::Object& parent, const std::string& title, Engine::Vec2 size);

/// Text in a box `top` below the panel's top edge, `size` wide and high, from its left side.
Engine::Label& AddText(Engine::Object& canvas, const std::string& name, const std::string& text,
                       float top, Engine::Vec2 size, float fontSize = TextSize);

/// A button across the panel `top` below its top edge.
Engine::Button& AddButton(Engine::Object& canvas, const std::string& name, const std::string& text,
                          float top);

}  // namespace LabPanel
}  // namespace Scenes
