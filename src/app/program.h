#pragma once

#include <optional>

#include "app/frame_clock.h"
#include "app/host_input.h"
#include "app/options.h"
#include "app/trace.h"
#include "engine/scene/world.h"
#include "viewer/tools/screenshots_manager.h"

namespace Orvanta {

/// One run of Orvanta: its world, devices and scenes.
class Program {
public:
    /// Opens the first scene. Throws an error fit to show if the options cannot be met.
    explicit Program(Options options);

    const Options& GetOptions() const { return options; }
    Trace& GetTrace() { return trace; }

    /// One frame: of exactly 1/72 s when headless, else of the time that has passed.
    void Step();
    /// False once the window is closed, the headset's session is over, a signal asks for the end or
    /// the screenshots are all taken.
    bool Running() const;
    /// The viewer scenes that `--screenshots` could not save a picture of, so far.
    int MissedScreenshots() const;

private:
    void OpenDisplay();
    void OpenFirstScene();
    void OpenViewer();
    void OpenScreenshots();

    Options options;
    Trace trace;
    Engine::World world;
    FrameClock clock;
    /// The viewer's host page, unless the script takes standard input.
    std::optional<HostInput> host;
    Engine::Ref<Viewer::ScreenshotsManager> screenshots;
};

/// Makes SIGINT and SIGTERM end the run cleanly.
void EndOnSignals();

}  // namespace Orvanta
