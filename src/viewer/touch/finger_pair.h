#pragma once

#include <span>

#include "engine/input/input.h"

namespace Viewer {

/// The two fingers that a gesture follows, known by their finger ids (−1 for none). A third
/// finger is never followed.
struct FingerPair {
    static constexpr int NoFinger = -1;

    int touch1FingerId = NoFinger;
    int touch2FingerId = NoFinger;

    /// Asked before `GetTouch2`. A free slot takes the first touch that the other slot does not
    /// hold. When no touch qualifies, the first touch stands in and the id is kept. `touches` is
    /// not empty.
    Engine::Touch GetTouch1(std::span<const Engine::Touch> touches);
    Engine::Touch GetTouch2(std::span<const Engine::Touch> touches);
};

/// Whether a touch is down and still this frame or moving: neither new nor leaving.
bool Continuing(const Engine::Touch& touch);
/// Whether the finger lifted or was cancelled this frame.
bool Leaving(const Engine::Touch& touch);

}  // namespace Viewer
