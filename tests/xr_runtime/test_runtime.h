#pragma once

#include <openxr/openxr.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A headset that exists only in this process: an OpenXR runtime that the real loader finds
/// through `XR_RUNTIME_JSON`. A test sets what the headset senses through `Headset()` and reads
/// back what the program submitted. The runtime checks the order of the program's calls, its poses
/// and its image rectangles, and keeps every breach in `TakeFaults()`.
///
/// A program that runs on its own, with no test to drive the headset, is let go after
/// `TEST_XR_EXIT_AFTER_FRAMES` frames when that is set, as though the user had left.
///
/// Everything is in OpenXR's terms: right-handed metres, -z forward, poses in the stage space.
namespace TestXr {

#define TEST_XR_API __attribute__((visibility("default")))

enum Side { Left, Right };

struct Hand {
    bool connected = false;  ///< A controller is in this hand.
    bool tracked = true;     ///< Where that controller is, is known.
    XrPosef grip{{0, 0, 0, 1}, {0, 0, 0}};
    XrPosef aim{{0, 0, 0, 1}, {0, 0, 0}};
    /// The controller's inputs by their name below ".../input/", such as "trigger/value";
    /// absent ones read 0.
    std::map<std::string, float> inputs;
    XrVector2f thumbstick{0, 0};

    bool jointsTracked = false;  ///< The bare hand is seen.
    std::array<XrPosef, XR_HAND_JOINT_COUNT_EXT> joints{};
};

/// What the headset is and senses. Changes take effect at once, except that the offered
/// extensions are read when an instance is made.
struct Device {
    bool connected = true;
    bool tracksHands = true;
    bool offersEgl = true;

    XrPosef head{{0, 0, 0, 1}, {0, 1.6f, 0}};
    XrSpaceLocationFlags headFlags =
        XR_SPACE_LOCATION_ORIENTATION_VALID_BIT | XR_SPACE_LOCATION_POSITION_VALID_BIT |
        XR_SPACE_LOCATION_ORIENTATION_TRACKED_BIT | XR_SPACE_LOCATION_POSITION_TRACKED_BIT;
    float eyeDistance = 0.064f;
    XrFovf fov{-0.7853982f, 0.7853982f, 0.7853982f, -0.7853982f};  ///< 90° each way.
    XrExtent2Di eyeSize{128, 128};                                 ///< Recommended.

    /// Whether the program, and not the runtime's own menu, may have input.
    bool focus = true;
    /// Taken off, the headset stops the session; put back on, it makes it ready again.
    bool worn = true;
    std::string profile = "/interaction_profiles/oculus/touch_controller";
    std::array<Hand, 2> hands;
};

/// One eye's picture as submitted, cropped to its image rectangle: RGBA, bottom row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[4 * (y * width + x)]; }
};

struct Submitted {
    int frames = 0;  ///< Frames ended with a projection layer.
    std::array<Picture, 2> eyes;
    std::array<XrPosef, 2> poses{};  ///< Of the views, in the stage space.
};

TEST_XR_API Device& Headset();
TEST_XR_API const Submitted& Shown();
/// The session states in the order in which the runtime reported them.
TEST_XR_API const std::vector<XrSessionState>& States();
/// The program's breaches of the rules since the last call.
TEST_XR_API std::vector<std::string> TakeFaults();

/// As when the user leaves through the runtime's own menu.
TEST_XR_API void RequestExit();
TEST_XR_API void LoseSession();
TEST_XR_API void LoseInstance();

/// A new headset, nothing shown, no faults. Instances that live on keep working.
TEST_XR_API void Reset();

/// The manifest that names this runtime, for `XR_RUNTIME_JSON`.
TEST_XR_API std::string ManifestPath();

}  // namespace TestXr
