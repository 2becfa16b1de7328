#pragma once

#include "app/program.h"
#include "scratch_folder.h"

namespace Bench {

/// The real program as `orvanta --headless` runs it: the scene "Main", which opens the gallery
/// room with the player rig. Its data folder is a scratch one.
class MuseumRun {
public:
    /// Steps until the gallery room has loaded. Throws if it takes over half a minute.
    MuseumRun();

    void Step(int frames = 1);

private:
    ScratchFolder data;
    Orvanta::Program program;
};

}  // namespace Bench
