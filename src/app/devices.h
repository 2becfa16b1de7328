#pragma once

#include "app/options.h"

/// Choosing what the visitor sees, hears and works with.
namespace Orvanta {

/// Opens the window and the sound card, unless the run is headless, and attaches the device that
/// the options and the machine allow; the viewer takes none, since the mouse and touches reach it
/// through the window. Throws when there is neither a headset nor a display.
void OpenDevices(const Options& options);

/// Call between frames. If the headset has been lost, goes on at the desk, or throws when there is
/// no window to do so in.
void WatchDevices();

}  // namespace Orvanta
