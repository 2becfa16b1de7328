#include "measurement.h"

#include <stdexcept>

namespace Bench {
namespace {

// Made on first use, so that entries from other files find it whatever their order.
std::map<std::string, Measure>& Registry() {
    static std::map<std::string, Measure> measurements;
    return measurements;
}

}  // namespace

Measurement::Measurement(std::string key, Measure measure) {
    if (!Registry().emplace(key, std::move(measure)).second) {
        throw std::logic_error("two measurements of " + key);
    }
}

const std::map<std::string, Measure>& Measurements() { return Registry(); }

}  // namespace Bench
