#pragma once

#include <array>

#include "engine/input/key.h"
#include "engine/xr/device_state.h"
#include "engine/xr/hand_model.h"

/// The desktop simulator's keys, besides those that walk. The card of controls lists them all.
namespace Engine::DeskKeys {

inline constexpr Key Grab = Key::E;
inline constexpr Key Teleport = Key::Space;
inline constexpr Key OtherHand = Key::Tab;
inline constexpr Key BareHands = Key::H;
/// Shows or hides the card of controls.
inline constexpr Key Card = Key::F1;
/// Runs, and makes a pose with both hands.
inline constexpr Key More = Key::LeftShift;

/// Pressing one takes up the controllers.
inline constexpr std::array<std::pair<Key, ControllerButton>, 3> Buttons{{
    {Key::X, ControllerButton::One},
    {Key::C, ControllerButton::Two},
    {Key::M, ControllerButton::Start},
}};

/// Pressing one puts the controllers down.
inline constexpr std::array<std::pair<Key, HandShape>, 8> Shapes{{
    {Key::Digit1, HandShape::Rock},
    {Key::Digit2, HandShape::Scissors},
    {Key::Digit3, HandShape::Paper},
    {Key::Digit4, HandShape::ThumbsUp},
    {Key::Digit5, HandShape::ThumbsDown},
    {Key::Digit6, HandShape::Stop},
    {Key::Digit7, HandShape::Point},
    {Key::Digit8, HandShape::Pinch},
}};

}  // namespace Engine::DeskKeys
