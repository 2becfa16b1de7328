#pragma once

#include <functional>
#include <map>
#include <string>

namespace Bench {

/// Measures one budget from scratch and gives its figure, in the unit that its key ends with
/// (`_ms` for milliseconds; a bare count otherwise). Each makes and ends its own world, since a
/// process holds one world at a time. Throws if it cannot measure.
using Measure = std::function<double()>;

/// Enters a measurement in the benchmark as the program starts, so that one file adds one key:
/// `const Bench::Measurement entry{"some_key_ms", MeasureSomething};` at namespace scope.
struct Measurement {
    Measurement(std::string key, Measure measure);
};

/// Every measurement entered, by key.
const std::map<std::string, Measure>& Measurements();

}  // namespace Bench
