#include <optional>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/gpu_object.h"
#include "engine/render/renderer.h"
#include "measurement.h"
#include "museum_run.h"
#include "scene_tour.h"

namespace Bench {
namespace {

constexpr int Loads = 500;
/// Loads before the first reading, once every place has been loaded and drawn a few times.
constexpr int WarmUpLoads = 100;
constexpr Engine::PixelSize Picture{320, 180};

struct Drift {
    double residentMiB = 0;
    double glObjects = 0;
};

/// What the loads after the first 100 leave behind, going round every place and drawing each: the
/// growth of resident memory and of the GL objects held, read each time in the gallery, so that
/// the same scene stands at both readings.
const Drift& LoadDrift() {
    static const Drift drift = [] {
        MuseumRun run;
        const std::vector<std::string> places = EveryPlace();
        std::optional<Drift> first;
        Drift last;
        for (int load = 0; load < Loads; ++load) {
            const std::size_t place = static_cast<std::size_t>(load) % places.size();
            LoadAsAVisitor(run, places[place]);
            run.Step();
            if (const Engine::Camera* camera = Engine::Camera::Main())
                Engine::Use<Engine::Renderer>().Render(*camera, Picture);
            if (place != 0 || load < WarmUpLoads) continue;
            last = {ResidentMiB(), static_cast<double>(Engine::GpuObject::Held())};
            if (!first) first = last;
        }
        if (!first) throw std::runtime_error("too few loads to compare");
        return Drift{last.residentMiB - first->residentMiB, last.glObjects - first->glObjects};
    }();
    return drift;
}

const Measurement memory{"load_rss_growth_mib", [] { return LoadDrift().residentMiB; }};
const Measurement objects{"load_gl_objects_growth", [] { return LoadDrift().glObjects; }};

}  // namespace
}  // namespace Bench
