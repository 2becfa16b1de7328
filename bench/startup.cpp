#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "child_process.h"
#include "measurement.h"
#include "scratch_folder.h"

namespace Bench {
namespace {

/// Milliseconds from starting the program, headless, to the line of its trace that announces the
/// gallery; then the program is ended. Its script only waits, so that it runs as it would alone.
double MeasureStartup() {
    const ScratchFolder folder;
    const std::string script = (folder.Path() / "wait.script").string();
    std::ofstream{script} << "wait 30\n";
    std::optional<double> loaded;
    const auto start = std::chrono::steady_clock::now();
    ReadLinesOf({OrvantaProgram(), "--headless", "--trace", "--script", script, "--data-dir",
                 (folder.Path() / "data").string()},
                {}, [&](std::string_view line) {
                    if (line.find("event SceneLoaded gallery_room") == std::string_view::npos)
                        return false;
                    loaded = std::chrono::duration<double, std::milli>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
                    return true;
                });
    if (!loaded) throw std::runtime_error("the program ended before the gallery loaded");
    return *loaded;
}

const Measurement entry{"startup_ms", MeasureStartup};

}  // namespace
}  // namespace Bench
