#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/time.h"
#include "game/core/dont_destroy_on_load.h"
#include "game/core/scene_loader.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "viewer/camera/animated_camera_control.h"
#include "viewer/camera/free_camera_control.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/host/host_bridge.h"
#include "viewer/tools/screenshots_manager.h"

namespace Viewer {
namespace {

using namespace Engine;
using ::testing::ElementsAre;

/// A scene with the viewer's camera, which shows nothing but `background`.
Recipe ColouredScene(Color background) {
    return [background](Object& root) {
        Object& camera = root.AddChild("Scene Camera");
        camera.SetLocalPosition({0, 0, -2});
        auto& lens = camera.AddComponent<Camera>();
        lens.clearMode = ClearMode::SolidColor;
        lens.backgroundColor = background;
        camera.AddComponent<AudioListener>();
        camera.AddComponent<FreeCameraControl>();
        camera.AddComponent<AnimatedCameraControl>();
        camera.AddComponent<SceneCamera>();
    };
}

/// The viewer's lasting objects with the tool, in a world whose loads take as long as their work,
/// and a home whose desktop settings name a folder that ends with a separator.
class Screenshots : public ::testing::Test {
protected:
    Screenshots() {
        setenv("HOME", home.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
        home.Write("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau/\"\n");
        auto& catalogue = Use<Catalogue>();
        catalogue.AddLightScene("red", ColouredScene(Colors::Red));
        catalogue.AddLightScene("blue", ColouredScene(Colors::Blue));
        catalogue.AddLightScene("bare", [](Object& root) { root.AddChild("Nothing to see"); });
        catalogue.AddScene("slow", [this](AssetStore&) -> Recipe {
            while (!slowMayFinish) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ColouredScene(Colors::Green);
        });
        catalogue.AddLightScene("Main", [](Object& root) {
            Object& lasting = root.AddChild("Viewer");
            lasting.AddComponent<Game::DontDestroyOnLoad>();
            lasting.AddComponent<Game::SceneLoader>();
            lasting.AddComponent<HostBridge>();
            lasting.AddComponent<ScreenshotsManager>().scenes = {"red", "missing", "slow", "bare",
                                                                 "blue"};
        });
        catalogue.OpenSceneNow("Main");
    }
    ~Screenshots() override {
        slowMayFinish = true;
        restoreHome ? setenv("HOME", restoreHome->c_str(), 1) : unsetenv("HOME");
        unsetenv("XDG_CONFIG_HOME");
    }

    /// Holds the slow scene back until it has loaded for longer than the tool waits.
    void RunTool() {
        constexpr double HoldFor = 2;
        const ScreenshotsManager& tool = *Find<ScreenshotsManager>();
        std::optional<double> loadingSince;
        // The loads take as long as their work on a busy machine: the bound is the clock's.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!tool.Finished() && std::chrono::steady_clock::now() < giveUp) {
            world.Step();
            if (!Game::SceneLoader::Instance()->Loading()) {
                loadingSince.reset();
            } else if (!loadingSince) {
                loadingSince = Time::Now();
            } else if (Time::Now() - *loadingSince > HoldFor) {
                slowMayFinish = true;
            }
        }
    }

    std::filesystem::path Shot(const char* name) const {
        return home.Path() / "Bureau/screenshots" / name;
    }

    static std::optional<std::string> Home() {
        const char* value = std::getenv("HOME");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::optional<std::string> restoreHome = Home();
    std::atomic<bool> slowMayFinish = false;
    Testing::TemporaryFolder home;
    Testing::TemporaryFolder content;
    Testing::LogCapture log;
    World world{
        {.contentFolder = content.Path(), .dataFolder = home.Path(), .deterministic = false}};
};

/// The mean difference of two pictures' channels, 0 to 255.
double Difference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
               std::abs(a.pixels[i].b - b.pixels[i].b);
    }
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

TEST_F(Screenshots, EachSceneThatLoadsIsSavedUnderItsOwnNameAndTheOthersAreNot) {
    home.Write("Bureau/screenshots/red.jpg", "from an earlier run");
    RunTool();
    const ScreenshotsManager& tool = *Find<ScreenshotsManager>();
    ASSERT_TRUE(tool.Finished());
    EXPECT_EQ(tool.Missed(), 2);
    EXPECT_THAT(log.problems, ElementsAre("Catalogue: missing: no scene has this label",
                                          "Scene [missing] loading failed",
                                          "No screenshot of missing: the scene did not load",
                                          "Nebyla nalezena SceneCamera."));
    EXPECT_FALSE(std::filesystem::exists(Shot("missing.jpg")));
    EXPECT_FALSE(std::filesystem::exists(Shot("bare.jpg")));
    const std::string saved = "Screenshot ulozen do: " + Shot("red.jpg").string();
    EXPECT_EQ(std::ranges::count(log.lines, saved), 1) << "one separator between the folders";

    // Each file is a JPEG of 1280 x 720, of its own scene: the slow one too, which the tool waited
    // for rather than take the scene still shown.
    const struct {
        const char* file;
        Color32 background;
    } files[]{{"red.jpg", {255, 0, 0, 255}},
              {"slow.jpg", {0, 255, 0, 255}},
              {"blue.jpg", {0, 0, 255, 255}}};
    for (const auto& [file, background] : files) {
        ASSERT_TRUE(ReadFile(Shot(file))) << file;
        EXPECT_TRUE(ReadFile(Shot(file))->starts_with("\xFF\xD8\xFF")) << file;
        const Picture picture = ReadPicture(Shot(file));
        ASSERT_EQ(picture.size, PixelSize(1280, 720)) << file;
        const Color32 corner = picture.At(10, 10);
        EXPECT_LT(std::abs(corner.r - background.r) + std::abs(corner.g - background.g) +
                      std::abs(corner.b - background.b),
                  12)
            << file;
    }

    // The last one is still shown: its file is what its camera sees, and unlike the others'.
    const Picture shown =
        Use<Renderer>().Render(*SceneCamera::Instance()->QuarnCamera(), {1280, 720});
    EXPECT_LT(Difference(ReadPicture(Shot("blue.jpg")), shown), 1.5);
    EXPECT_GT(Difference(ReadPicture(Shot("red.jpg")), shown), 50);
}

}  // namespace
}  // namespace Viewer
