#include <cmath>
#include <cstdio>
#include <exception>

#include <fmt/format.h>

#include "measurement.h"

namespace {

/// Figures keep a thousandth of their unit; more would be noise.
std::string Format(double figure) { return fmt::format("{}", std::round(figure * 1000) / 1000); }

}  // namespace

/// Measures every budget on the real content and prints one JSON object of the figures, by key.
int main() {
    try {
        std::string json = "{";
        for (const auto& [key, measure] : Bench::Measurements()) {
            if (json.size() > 1) json += ", ";
            json += fmt::format("\"{}\": {}", key, Format(measure()));
        }
        std::puts((json + "}").c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanta-bench: %s\n", error.what());
        return 1;
    }
}
