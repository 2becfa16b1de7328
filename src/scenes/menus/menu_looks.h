#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {
class Button;
class Label;
class Object;
}  // namespace Engine

namespace Game {
class InGameMenu;
}

namespace Scenes::MenuLooks {

// The menus' colours, after the gallery tables' fascias.
inline constexpr Engine::Color Panel = Engine::Color::FromBytes(24, 32, 40, 250);
inline constexpr Engine::Color Ink = Engine::Color::FromBytes(236, 240, 244);
inline constexpr Engine::Color QuietInk = Engine::Color::FromBytes(160, 172, 184);
inline constexpr Engine::Color Accent = Engine::Color::FromHex(0x14B8E6);
inline constexpr Engine::Color AccentHovered = Engine::Color::FromHex(0x0E93BA);
inline constexpr Engine::Color Tile = Engine::Color::FromBytes(255, 255, 255, 28);
inline constexpr Engine::Color TileHovered = Engine::Color::FromBytes(255, 255, 255, 64);

/// A canvas of `size` units, a millimetre each, that rays and fingers work.
Engine::Object& AddPointableCanvas(Engine::Object& parent, const std::string& name,
                                   Engine::Vec2 size);

/// A fill with round corners over the whole of `canvas`, behind what is added to it after, that
/// pointers pass through.
void AddBacking(Engine::Object& canvas, float rounding, Engine::Color color);

/// The interface's click as the menu's opening and closing sound; none if it is not cooked.
void AddMenuSounds(Engine::Object& root, Game::InGameMenu& menu);

/// A label that pointers pass through, filled from the string table unless `key` is empty.
Engine::Label& AddText(Engine::Object& parent, const std::string& name, const std::string& key,
                       float size, Engine::Color color = Ink);

/// A rounded button with a label, that lights under a pointer. Place its object's rectangle.
struct ButtonLooks {
    Engine::Color fill = Accent;
    Engine::Color hovered = AccentHovered;
    Engine::Color ink = Ink;
    float textSize = 16;  ///< From 0.6 m, a capital about 1.1 degrees tall.
    bool bold = true;
};
Engine::Button& AddButton(Engine::Object& parent, const std::string& name, const std::string& key,
                          const ButtonLooks& looks);

/// A `CorneredBackground` of seven pieces over the whole of `object`, with round corners.
void AddCorneredBackground(Engine::Object& object, float border);

}  // namespace Scenes::MenuLooks
