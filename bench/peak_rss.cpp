#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "child_process.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "measurement.h"
#include "museum_run.h"
#include "scene_tour.h"

namespace Bench {
namespace {

constexpr const char* Key = "peak_rss_mib";
/// Names the one measurement that a benchmark started by another is there to make.
constexpr const char* AloneVariable = "ORVANTA_BENCH_ALONE";
/// The desk's window, drawn by the software rasteriser as every picture here is.
constexpr Engine::PixelSize WindowPicture{1280, 720};
constexpr int SettlingFrames = 72;

/// The process's peak memory over a tour of every place, each drawn once from its start.
double TourPeak() {
    MuseumRun run;
    for (const std::string& label : EveryPlace()) {
        LoadAsAVisitor(run, label);
        run.Step(SettlingFrames);
        if (const Engine::Camera* camera = Engine::Camera::Main())
            Engine::Use<Engine::Renderer>().Render(*camera, WindowPicture);
    }
    return PeakResidentMiB();
}

/// Measured in a benchmark of its own, so that what the other measurements left in this process's
/// memory does not count.
double MeasurePeakResident() {
    if (const char* alone = std::getenv(AloneVariable); alone && std::string_view{alone} == Key)
        return TourPeak();
    std::optional<double> figure;
    ReadLinesOf({BenchProgram(), Key}, {std::string(AloneVariable) + "=" + Key},
                [&figure](std::string_view line) {
                    if (const auto colon = line.find(':'); colon != std::string_view::npos)
                        figure = std::stod(std::string(line.substr(colon + 1)));
                    return true;
                });
    if (!figure) throw std::runtime_error("the tour's own benchmark gave no figure");
    return *figure;
}

const Measurement entry{Key, MeasurePeakResident};

}  // namespace
}  // namespace Bench
