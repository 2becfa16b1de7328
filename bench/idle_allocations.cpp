#include <stdexcept>

#include "allocation_count.h"
#include "measurement.h"
#include "museum_run.h"

namespace Bench {
namespace {

/// Long enough for the fades and the first frames' caches to settle.
constexpr int WarmUpFrames = 5 * 72;
constexpr int CountedFrames = 10 * 72;

/// Heap allocations over ten seconds of frames in which nobody does anything.
double CountIdleAllocations() {
    MuseumRun run;
    // Loading allocates, so a count of none means that the counting is not in place.
    if (AllocationCount() == 0) throw std::logic_error("heap allocations are not being counted");
    run.Step(WarmUpFrames);
    const std::uint64_t before = AllocationCount();
    run.Step(CountedFrames);
    return static_cast<double>(AllocationCount() - before);
}

const Measurement entry{"idle_allocations", CountIdleAllocations};

}  // namespace
}  // namespace Bench
