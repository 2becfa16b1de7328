/*
 * Names letters, the digits 1 to 9 and function keys by their distance from the first of their
 * run, and other keys from a table.
 */
#include "engine/xr/desk/key_name.h"

namespace Engine {
namespace {

int Offset(Key key, Key first) { return static_cast<int>(key) - static_cast<int>(first); }

}  // namespace

std::string KeyName(Key key) {
    // This relies on the letters being consecutive in `Key`: C is 2 after A, which gives "C". The
    // braces make a string of one character.
    if (key >= Key::A && key <= Key::Z) return {static_cast<char>('A' + Offset(key, Key::A))};
    if (key >= Key::Digit1 && key <= Key::Digit9) {
        return {static_cast<char>('1' + Offset(key, Key::Digit1))};
    }
    if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(1 + Offset(key, Key::F1));
    switch (key) {
    case Key::Digit0: return "0";
    case Key::Return: return "Enter";
    case Key::Escape: return "Esc";
    case Key::Backspace: return "Backspace";
    case Key::Tab: return "Tab";
    case Key::Space: return "Space";
    case Key::Right: return "→";
    case Key::Left: return "←";
    case Key::Down: return "↓";
    case Key::Up: return "↑";
    // The left and right keys of a pair share one name.
    case Key::LeftControl:
    case Key::RightControl: return "Ctrl";
    case Key::LeftShift:
    case Key::RightShift: return "Shift";
    case Key::LeftAlt:
    case Key::RightAlt: return "Alt";
    // A key that has no entry still gets a text.
    default: return "?";
    }
}

}  // namespace Engine
