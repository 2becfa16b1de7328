/*
 * Picks the display, input device and sound card for a run, and falls back to the desk if a
 * headset is lost later. OpenDevices chooses between the viewer, a scripted run, the desk and the
 * headset; WatchDevices then checks the headset between frames. Both fall back through SitAtDesk,
 * which needs an open window to be of use.
 */
#include "app/devices.h"

#include <cctype>

#include "engine/audio/audio.h"
#include "engine/input/window.h"
#include "engine/system/log.h"
#include "engine/xr/desk_device.h"
#include "engine/xr/headset_device.h"
#include "engine/xr/script_device.h"
#include "engine/xr/xr_input.h"

namespace Orvanta {
namespace {

using namespace Engine;

/// Why `attempt` failed, or none.
std::optional<std::string> FailureOf(auto attempt) {
    try {
        attempt();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

void SitAtDesk() {
    Use<Window>().mirrorsHeadset = false;
    Use<XrInput>().Attach<DeskDevice>();
}

void OpenWindow() { Use<Window>().Open("Orvanta"); }

void PreferHeadset() {
    // The window comes first, because a headset shares its GL context.
    const auto noWindow = FailureOf(OpenWindow);
    // The headset is tried even when the window failed, since it may still work alone; only when
    // both fail does the run end.
    const auto noHeadset = FailureOf([] { Use<XrInput>().Attach<HeadsetDevice>(); });
    if (!noHeadset) {
        Use<Window>().mirrorsHeadset = true;
    } else if (noWindow) {
        std::string window = *noWindow;
        // The window's message becomes the second half of a sentence, after ", and ", so its first
        // letter goes to lower case.
        if (!window.empty()) window[0] = static_cast<char>(std::tolower(window[0]));
        throw std::runtime_error(*noHeadset + ", and " + window);
    } else {
        Log::Warning("Using the desktop simulator: {}", *noHeadset);
        SitAtDesk();
    }
}

}  // namespace

void OpenDevices(const Options& options) {
    // The viewer is worked with the mouse and touches alone.
    if (!options.viewer.empty()) {
        // A headless viewer gets no window, sound card or input device.
        if (options.headless) return;
        OpenWindow();
        Use<Audio>().OpenSoundCard();
        return;
    }
    if (options.headless) {
        Use<XrInput>().Attach<ScriptDevice>();
        return;
    }
    if (options.desktop) {
        OpenWindow();
        SitAtDesk();
    } else {
        PreferHeadset();
    }
    Use<Audio>().OpenSoundCard();
}

void WatchDevices() {
    const auto* headset = Use<XrInput>().Attached<HeadsetDevice>();
    if (!headset || !headset->Lost()) return;
    // PreferHeadset accepts a headset without a window, so there may be no desk to return to.
    if (!Use<Window>().IsOpen()) throw std::runtime_error("the headset is lost");
    Log::Warning("Using the desktop simulator: the headset is lost");
    SitAtDesk();
}

}  // namespace Orvanta
