/*
 * Checks the bridge between the page and the scene in both of its jobs. Scene events make it load
 * the scene's data and move the camera to the default target, at once and without a frame between.
 * Commands from the page wait in an inbox until the next frame, then are logged and run one by one
 * in the order of their arrival, so that a failing one does not stop the rest.
 */
#include "viewer/host/host_bridge.h"

#include "engine/render/camera.h"
#include "game/core/app.h"
#include "game/events/app_events.h"
#include "game/events/event_manager.h"
#include "support/world_test.h"
#include "viewer/camera/animated_camera_control.h"
#include "viewer/camera/camera_target.h"
#include "viewer/camera/free_camera_control.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/host/command_targets.h"
#include "viewer/host/host_inbox.h"
#include "viewer/scene_data.h"

namespace Viewer {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HostBridgeTest : public Testing::WorldTest {
protected:
    HostBridgeTest() {
        Spawn<Game::App>().SetLocale("en");
        Spawn<HostBridge>();
        content.Write("resources/scenes/en/turbine.json", R"({"flags": [{"id": "hub"}]})");
        // Lets the bridge run a frame, then drops what was logged so far, so that tests can
        // compare the whole log.
        Step();
        log.lines.clear();
    }
};

TEST_F(HostBridgeTest, ALoadedSceneGetsItsDataAndItsCameraItsDefaultView) {
    auto& data = Spawn<SceneData>();
    Engine::Object& position = Engine::CreateObject("Camera Position");
    position.SetPosition({0, 2, -10});
    auto& target = Spawn<CameraTarget>();
    // Marks the target whose position the camera takes when the scene has loaded.
    target.sceneDefault = true;
    target.cameraPosition = position;
    Engine::Object& camera = Engine::CreateObject("Scene Camera", [](Engine::Object& object) {
        object.AddComponent<Engine::Camera>();
        object.AddComponent<FreeCameraControl>();
        object.AddComponent<AnimatedCameraControl>();
        object.AddComponent<SceneCamera>();
    });

    // The data was written for "turbine", so the "_mobile" ending must be left out when the file
    // is looked up.
    Game::EventManager::Invoke(Game::AppEvents::SceneLoaded, std::string("turbine_mobile"));
    EXPECT_NE(data.GetFlagJson("hub"), nullptr);
    EXPECT_EQ(camera.Position(), Engine::Vec3(0, 2, -10));
    // Other events and a scene without data leave it alone.
    Game::EventManager::Invoke(Game::AppEvents::WillLoadScene, std::string("gone"));
    // Sent without a scene name, which must neither fail nor clear the data already read.
    Game::EventManager::Invoke(Game::AppEvents::SceneLoaded);
    EXPECT_NE(data.GetFlagJson("hub"), nullptr);
}

TEST_F(HostBridgeTest, CommandsRunInTheirOrderAsTheNextFrameBegins) {
    auto& inbox = Engine::Use<HostInbox>();
    inbox.Deliver({"SelectFlag", "hub"});
    // Names are matched with their case. This one is dropped without a line in the log.
    inbox.Deliver({"selectflag", "ignored"});
    inbox.Deliver({"DetailPopupClosed", "closed"});
    EXPECT_THAT(log.lines, IsEmpty());
    Step();
    EXPECT_THAT(log.lines, ElementsAre("SelectFlag: hub", "DetailPopupClosed: closed"));
    // The inbox was emptied by the frame before, so no command runs twice.
    Step();
    EXPECT_EQ(log.lines.size(), 2);
}

/// Flags whose activation fails.
class BrokenFlags final : public FlagCommands {
public:
    void ActivateFlagById(const std::string& flagId, bool) override {
        // The message of the exception ends up in the log line that reports the failure.
        throw std::runtime_error("no flag " + flagId);
    }
    void DeactivateActiveFlag() override {}
    void SwitchFlagContentView(bool) override {}
    void HideFlags() override {}
    void ShowFlags() override {}
};

TEST_F(HostBridgeTest, AFailedCommandLeavesTheOthersToRun) {
    Spawn<BrokenFlags>();
    auto& inbox = Engine::Use<HostInbox>();
    inbox.Deliver({"SelectFlag", "hub"});
    inbox.Deliver({"DetailPopupClosed", "closed"});
    Step();
    // The command is logged before it runs, so its own line comes ahead of the failure.
    EXPECT_THAT(log.lines, ElementsAre("SelectFlag: hub",
                                       "The host command SelectFlag \"hub\" failed: no flag hub",
                                       "DetailPopupClosed: closed"));
}

}  // namespace
}  // namespace Viewer
