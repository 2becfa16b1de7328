#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/scene/world.h"
#include "game/core/scene_loader.h"
#include "measurement.h"
#include "museum_run.h"
#include "scene_tour.h"

namespace Bench {
namespace {

/// Milliseconds of frames that a wait of `seconds` takes at the headset's pace.
double WaitMs(float seconds) {
    const double frame = Engine::World::FixedFrameTime;
    return std::ceil(seconds / frame - 1e-6) * frame * 1000;
}

/// The slowest load of every place, from the request to the new scene's announcement, with loads
/// that finish as they would in a headset, less the loader's fixed waits.
double MeasureWorstLoad() {
    MuseumRun run{MuseumRun::Loads::AsHeadset};
    const double waits = WaitMs(Game::SceneLoader::FadeWait) + WaitMs(Game::SceneLoader::DarkWait);
    double worst = 0;
    for (const std::string& label : EveryPlace()) {
        const auto start = std::chrono::steady_clock::now();
        LoadAsAVisitor(run, label);
        const std::chrono::duration<double, std::milli> taken =
            std::chrono::steady_clock::now() - start;
        worst = std::max(worst, taken.count() - waits);
    }
    return worst;
}

const Measurement entry{"worst_load_ms", MeasureWorstLoad};

}  // namespace
}  // namespace Bench
