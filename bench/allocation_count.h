#pragma once

#include <cstdint>

namespace Bench {

/// Heap allocations made through `operator new` on any thread since the program began. The
/// benchmark replaces the global allocation functions to count them; C libraries' own `malloc`
/// calls are not ours and go uncounted.
std::uint64_t AllocationCount();

}  // namespace Bench
