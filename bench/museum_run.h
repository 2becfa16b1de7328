#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/program.h"
#include "app/script/script_player.h"
#include "scratch_folder.h"

namespace Bench {

/// The real program as `orvanta --headless` runs it: the scene "Main", which opens the gallery
/// room with the player rig. Its data folder is a scratch one.
class MuseumRun {
public:
    /// Steady: each load finishes on a fixed frame, waiting for its work if need be, as a
    /// script's run does. As a headset: loads finish once their work is done, and each frame
    /// takes the headset's frame time, so that the workers have it to work in.
    enum class Loads { Steady, AsHeadset };

    /// Steps until the gallery room has loaded. Throws if it takes over half a minute.
    explicit MuseumRun(Loads loads = Loads::Steady);

    void Step(int frames = 1);
    /// One frame, and its milliseconds without the pause that paces it.
    double TimedStep();
    /// Steps until `done` holds; throws, saying `what` did not happen, after `seconds`.
    void StepUntil(const std::function<bool()>& done, double seconds, std::string_view what);
    /// Steps until each table of the gallery shows its model, grown and with its flags.
    void FillTables();
    /// Plays script lines on the devices, as `orvanta --script` does.
    void Play(std::string_view lines) { script->Play(lines); }

private:
    ScratchFolder data;
    Loads loads;
    Orvanta::Program program;
    std::unique_ptr<Orvanta::ScriptPlayer> script;
};

}  // namespace Bench
