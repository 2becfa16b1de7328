/*
 * Runs the viewer twice with the same script, once plainly and once with settings that hide the
 * model and show the camera's colliders. It compares the mean colours of the two pictures and
 * searches the dumped scene for the shapes' name.
 */
#include <gtest/gtest.h>

#include "engine/system/files.h"
#include "viewer/tools/program_run.h"

namespace Viewer::Testing {
namespace {

/// The mean of a picture's red and blue.
std::pair<double, double> RedAndBlue(const Engine::Picture& picture) {
    double red = 0;
    double blue = 0;
    for (const Engine::Color32 pixel : picture.pixels) {
        red += pixel.r;
        blue += pixel.b;
    }
    const auto count = static_cast<double>(picture.pixels.size());
    return {red / count, blue / count};
}

TEST(ColliderViewRun, TheHostsSettingsShowTheExhibitsCollisionInPlaceOfItsModel) {
    const ::Testing::TemporaryFolder home;
    // The braces stay in the text as they are, for ViewerPicture to deal with.
    const std::string lines = "until \"SceneLoaded\"\nwait 1\nscreenshot {picture}\ndump " +
                              (home.Path() / "dump.json").string() + "\n";
    const auto [modelRed, modelBlue] =
        RedAndBlue(ViewerPicture(home, "--viewer pwr_reactor", lines));
    // Must be read before the second run, whose script writes its dump to the same path.
    EXPECT_EQ(Engine::ReadFile(home.Path() / "dump.json")->find("ColliderVisualization"),
              std::string::npos);

    // The hall's warm walls give way to the blue of what stops the camera.
    const auto [collisionRed, collisionBlue] = RedAndBlue(ViewerPicture(
        home, "--viewer pwr_reactor --set HideModel=true --set ShowCameraColliders=true", lines));
    EXPECT_GT(modelRed, modelBlue);
    // The margin is on the channels' scale of 0 to 255, so a slight tint would not be enough.
    EXPECT_GT(collisionBlue, collisionRed + 40);
    EXPECT_NE(Engine::ReadFile(home.Path() / "dump.json")->find("ColliderVisualization"),
              std::string::npos);
}

}  // namespace
}  // namespace Viewer::Testing
