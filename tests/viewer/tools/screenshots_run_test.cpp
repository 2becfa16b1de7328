#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/picture.h"
#include "engine/system/files.h"
#include "game/core/scenes_list.h"
#include "support/temporary_folder.h"

namespace Viewer {
namespace {

namespace fs = std::filesystem;

const fs::path Program = fs::read_symlink("/proc/self/exe").parent_path() / "orvanta";

/// Runs the real program with a home of its own, and gives its exit status.
int RunProgram(const Testing::TemporaryFolder& home, const std::string& options) {
    const std::string command = fmt::format(
        "env HOME='{0}' XDG_CONFIG_HOME= '{1}' --headless --data-dir '{0}/data' {2} "
        ">'{0}/output.txt' 2>&1",
        home.Path().string(), Program.string(), options);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// How far apart two pictures of one size are: the mean difference of their channels.
double Difference(const Engine::Picture& a, const Engine::Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
               std::abs(a.pixels[i].b - b.pixels[i].b);
    }
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

/// What the viewer shows of an exhibit once it has loaded, flags and all.
Engine::Picture ViewerScreenshot(const Testing::TemporaryFolder& home, const std::string& label) {
    const fs::path picture = home.Path() / (label + ".png");
    const fs::path script =
        home.Write(label + ".script",
                   fmt::format("until \"SceneLoaded\"\nwait 1\nscreenshot {}\n", picture.string()));
    EXPECT_EQ(RunProgram(home, fmt::format("--viewer {} --size 1280x720 --script '{}'", label,
                                           script.string())),
              0);
    return Engine::ReadPicture(picture);
}

TEST(ScreenshotsRun, SavesEachExhibitOnTheDesktopAsAJpegOfItselfAndEnds) {
    const Testing::TemporaryFolder home;
    ASSERT_EQ(RunProgram(home, "--screenshots"), 0)
        << Engine::ReadFile(home.Path() / "output.txt").value_or("");
    const fs::path folder = home.Path() / "Desktop/screenshots";
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string id = entry.path().stem().string();
        EXPECT_THAT(Game::ScenesList::Scenes, ::testing::Contains(id));
        EXPECT_EQ(entry.path().extension(), ".jpg");
        EXPECT_TRUE(Engine::ReadFile(entry.path())->starts_with("\xFF\xD8\xFF")) << id;
        EXPECT_EQ(Engine::ReadPicture(entry.path()).size, Engine::PixelSize(1280, 720)) << id;
        ++pictures;
    }
    EXPECT_GE(pictures, 2);

    // Each file is closer to the viewer's own view of its exhibit than to another's.
    const Engine::Picture turbine = Engine::ReadPicture(folder / "wind_turbine.jpg");
    const Engine::Picture reactor = Engine::ReadPicture(folder / "pwr_reactor.jpg");
    const Engine::Picture turbineShown = ViewerScreenshot(home, "wind_turbine");
    const Engine::Picture reactorShown = ViewerScreenshot(home, "pwr_reactor");
    EXPECT_GT(Difference(turbine, reactor), 20);
    EXPECT_LT(Difference(turbine, turbineShown) * 4, Difference(turbine, reactorShown));
    EXPECT_LT(Difference(reactor, reactorShown) * 4, Difference(reactor, turbineShown));
}

}  // namespace
}  // namespace Viewer
