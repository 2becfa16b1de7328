#pragma once

#include <cstdint>

namespace Engine {

/// The current world's clock, in seconds. It stands still within a frame.
class Time {
public:
    /// Game time since the last frame.
    static float Delta() { return delta; }
    /// Game time since the world began.
    static double Now() { return now; }
    /// The same two, without the time scale.
    static float RealDelta() { return realDelta; }
    static double Real() { return real; }
    /// 1 in the first frame.
    static std::uint64_t Frame() { return frame; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }

    /// Whether game time has got to `moment`, allowing for the rounding of summed frames.
    static bool Reached(double moment) { return now >= moment - 1e-6; }

private:
    friend class World;

    static void Reset() {
        now = real = 0;
        delta = realDelta = 0;
        frame = 0;
        scale = 1;
    }

    static void Advance(double seconds) {
        realDelta = static_cast<float>(seconds);
        delta = realDelta * scale;
        real += seconds;
        now += seconds * scale;
        ++frame;
    }

    static inline double now = 0;
    static inline double real = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline std::uint64_t frame = 0;
};

}  // namespace Engine
