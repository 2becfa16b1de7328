#pragma once

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "support/temporary_folder.h"

namespace Viewer::Testing {

/// Runs the real program headless, with `home` as its home and data folder and its output in
/// "output.txt" there, and gives its exit status.
inline int RunProgram(const ::Testing::TemporaryFolder& home, const std::string& options) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orvanta";
    const std::string command = fmt::format(
        "env HOME='{0}' XDG_CONFIG_HOME= '{1}' --headless --data-dir '{0}/data' {2} "
        ">'{0}/output.txt' 2>&1",
        home.Path().string(), program.string(), options);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Plays `lines` in the viewer with `options`, and gives the picture that their "screenshot
/// PICTURE" took.
inline Engine::Picture ViewerPicture(const ::Testing::TemporaryFolder& home,
                                     const std::string& options, const std::string& lines) {
    const std::filesystem::path picture = home.Path() / "picture.png";
    std::filesystem::remove(picture);
    const std::filesystem::path script = home.Write(
        "play.script", fmt::format(fmt::runtime(lines), fmt::arg("picture", picture.string())));
    const int status = RunProgram(home, fmt::format("{} --script '{}'", options, script.string()));
    if (status != 0) throw std::runtime_error(fmt::format("the viewer ended with {}", status));
    return Engine::ReadPicture(picture);
}

/// How far apart two pictures of one size are: the mean difference of their channels, 0 to 255.
inline double Difference(const Engine::Picture& a, const Engine::Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
               std::abs(a.pixels[i].b - b.pixels[i].b);
    }
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

}  // namespace Viewer::Testing
