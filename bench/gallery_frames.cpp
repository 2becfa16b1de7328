#include "allocation_count.h"
#include "frame_timing.h"
#include "measurement.h"
#include "museum_run.h"

namespace Bench {
namespace {

constexpr int WarmUpFrames = 2 * 72;
constexpr int CountedFrames = 10 * 72;

/// The gallery with a model on every table and the laser lit on one of them.
MuseumRun& BusyGallery(MuseumRun& run) {
    run.FillTables();
    run.Play("input controllers\naim right \"Table pwr\"\npress right trigger");
    run.Step(WarmUpFrames);
    return run;
}

/// The median frame of the busy gallery; a headless frame draws nothing.
double MeasureGalleryLogic() {
    MuseumRun run;
    BusyGallery(run);
    return Median(TimeFrames(CountedFrames, [&run] { run.Step(); }));
}

/// Heap allocations over ten seconds of the busy gallery.
double CountGalleryAllocations() {
    MuseumRun run;
    BusyGallery(run);
    const std::uint64_t before = AllocationCount();
    run.Step(CountedFrames);
    return static_cast<double>(AllocationCount() - before);
}

const Measurement logic{"gallery_logic_ms", MeasureGalleryLogic};
const Measurement allocations{"gallery_allocations", CountGalleryAllocations};

}  // namespace
}  // namespace Bench
