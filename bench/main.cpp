#include <cmath>
#include <cstdio>
#include <exception>
#include <set>
#include <string>

#include <fmt/format.h>

#include "measurement.h"

namespace {

/// Figures keep a thousandth of their unit; more would be noise.
std::string Format(double figure) { return fmt::format("{}", std::round(figure * 1000) / 1000); }

}  // namespace

/// Measures every budget on the real content, or those named on the command line, and prints one
/// JSON object of the figures, by key.
int main(int argc, char** argv) {
    const std::set<std::string> asked(argv + 1, argv + argc);
    try {
        std::string json = "{";
        for (const auto& [key, measure] : Bench::Measurements()) {
            if (!asked.empty() && !asked.contains(key)) continue;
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
