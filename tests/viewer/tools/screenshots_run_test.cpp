/*
 * Runs the real program with --screenshots in a fresh home and checks the files it leaves on the
 * desktop. The same home then serves the viewer runs that picture two of the exhibits, to tell
 * whether their files show the right exhibit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/files.h"
#include "game/core/scenes_list.h"
#include "viewer/tools/program_run.h"

namespace Viewer::Testing {
namespace {

namespace fs = std::filesystem;

/// What the viewer shows of an exhibit once it has loaded, flags and all.
Engine::Picture Shown(const ::Testing::TemporaryFolder& home, const std::string& label) {
    // The same size as the saved files, since Difference pairs pixels by index. ViewerPicture
    // fills in {picture} with the path that it reads back.
    return ViewerPicture(home, "--size 1280x720 --viewer " + label,
                         "until \"SceneLoaded\"\nwait 1\nscreenshot {picture}\n");
}

TEST(ScreenshotsRun, SavesEachExhibitOnTheDesktopAsAJpegOfItselfAndEnds) {
    const ::Testing::TemporaryFolder home;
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
    // The loop checks nothing in an empty folder, so the count is checked too.
    EXPECT_GE(pictures, 2);

    // Each file is closer to the viewer's own view of its exhibit than to another's.
    const Engine::Picture turbine = Engine::ReadPicture(folder / "wind_turbine.jpg");
    const Engine::Picture reactor = Engine::ReadPicture(folder / "pwr_reactor.jpg");
    const Engine::Picture turbineShown = Shown(home, "wind_turbine");
    const Engine::Picture reactorShown = Shown(home, "pwr_reactor");
    EXPECT_GT(Difference(turbine, reactor), 20);
    // JPEG loses detail, so the match is relative: at a difference of 3 from its own view, the
    // file must be more than 12 from the other.
    EXPECT_LT(Difference(turbine, turbineShown) * 4, Difference(turbine, reactorShown));
    EXPECT_LT(Difference(reactor, reactorShown) * 4, Difference(reactor, turbineShown));
}

}  // namespace
}  // namespace Viewer::Testing
