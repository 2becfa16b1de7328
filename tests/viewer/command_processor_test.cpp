/*
 * Sends commands by name to the CommandProcessor and checks two traces: the lines it logs and the
 * calls that reach its targets. Fakes stand in for flags, camera and animations and write each
 * recorded call as a short phrase into one shared list. Run clears both traces, processes one
 * command and returns copies of them, so a case never sees what an earlier one left. LoadScene is
 * checked against a real scene loader instead.
 */
#include "viewer/command_processor.h"

#include "engine/assets/catalogue.h"
#include "game/core/scene_loader.h"
#include "support/world_test.h"
#include "viewer/host/command_targets.h"

namespace Viewer {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Writes down what the commands ask of the scene's flags, camera and animations.
std::vector<std::string> asked;

class FakeFlags final : public FlagCommands {
public:
    void ActivateFlagById(const std::string& flagId, bool animated) override {
        asked.push_back("activate " + flagId + (animated ? " animated" : ""));
    }
    void DeactivateActiveFlag() override { asked.emplace_back("deactivate"); }
    void SwitchFlagContentView(bool mobile) override {
        asked.emplace_back(mobile ? "circles" : "labels");
    }
    // Neither call leaves a trace in the shared list.
    void HideFlags() override {}
    void ShowFlags() override {}
};

class FakeCamera final : public CameraCommands {
public:
    void SetSceneDefaultCameraTarget(bool animated) override {
        asked.emplace_back(animated ? "default view animated" : "default view");
    }
};

class FakeAnimations final : public AnimationCommands {
public:
    void ToggleLoopAnimationVisibility(bool visible) override {
        asked.emplace_back(visible ? "loop shown" : "loop hidden");
    }
};

class CommandProcessorTest : public Testing::WorldTest {
protected:
    // The list outlives each test, so it starts every one empty.
    CommandProcessorTest() { asked.clear(); }

    void SpawnTargets() {
        Spawn<FakeFlags>();
        Spawn<FakeCamera>();
        Spawn<FakeAnimations>();
    }

    /// What one command logged and asked for.
    std::pair<std::vector<std::string>, std::vector<std::string>> Run(const std::string& command,
                                                                      const std::string& data) {
        log.lines.clear();
        asked.clear();
        CommandProcessor::ProcessCommand(command, data);
        return {log.lines, asked};
    }
};

TEST_F(CommandProcessorTest, EachCommandLogsAndAsksItsTargets) {
    SpawnTargets();
    using Lines = std::vector<std::string>;
    // Lists are compared in order, so SetSceneDefaultView must close the active flag before it
    // moves the camera. A switch is on only for the exact text "true": "True", "1" and an empty
    // text all read as off, and the log shows the value as it was read. For the flags, on means
    // labels and off means circles.
    const struct {
        std::string command;
        std::string data;
        Lines logged;
        Lines asked;
    } cases[] = {
        {"SelectFlag", "core", {"SelectFlag: core"}, {"activate core animated"}},
        {"SetSceneDefaultView",
         "ignored",
         {"SetSceneDefaultView"},
         {"deactivate", "default view animated"}},
        {"ToggleFlagsVisibility", "true", {"ToggleFlagsVisibility: True"}, {"labels"}},
        {"ToggleFlagsVisibility", "True", {"ToggleFlagsVisibility: False"}, {"circles"}},
        {"ToggleFlagsVisibility", "1", {"ToggleFlagsVisibility: False"}, {"circles"}},
        {"ToggleLoopAnimationVisibility",
         "true",
         {"ToggleLoopAnimationVisibility: True"},
         {"loop shown"}},
        {"ToggleLoopAnimationVisibility",
         "",
         {"ToggleLoopAnimationVisibility: False"},
         {"loop hidden"}},
        {"DetailPopupClosed",
         "closed by the user",
         {"DetailPopupClosed: closed by the user"},
         {"deactivate"}},
    };
    for (const auto& [command, data, logged, targets] : cases) {
        const auto [lines, calls] = Run(command, data);
        EXPECT_EQ(lines, logged) << command << " " << data;
        EXPECT_EQ(calls, targets) << command << " " << data;
    }
}

TEST_F(CommandProcessorTest, ANameInAnotherCaseIsNoCommand) {
    SpawnTargets();
    // Names must match to the letter: a different case, a trailing space or an empty name gives
    // neither a log line nor a call.
    for (const std::string command :
         {"loadscene", "Selectflag", "SELECTFLAG", "SelectFlag ", "", "Unknown"}) {
        const auto [lines, calls] = Run(command, "core");
        EXPECT_THAT(lines, IsEmpty()) << command;
        EXPECT_THAT(calls, IsEmpty()) << command;
    }
}

TEST_F(CommandProcessorTest, MissingTargetsAreSkipped) {
    // No target has been spawned, so each command finds nobody to ask and must still return
    // without throwing.
    for (const std::string command :
         {"LoadScene", "SelectFlag", "SetSceneDefaultView", "ToggleFlagsVisibility",
          "ToggleLoopAnimationVisibility", "DetailPopupClosed"}) {
        EXPECT_NO_THROW(Run(command, "core")) << command;
    }
    // With the camera there and the flags still missing, the command must go on past the missing
    // target and reach the camera.
    Spawn<FakeCamera>();
    EXPECT_THAT(Run("SetSceneDefaultView", "").second, ElementsAre("default view animated"));
}

TEST_F(CommandProcessorTest, LoadScenePassesTheRequestOnUnchangedAndLogsNothing) {
    // The loader needs a scene of this name to load; an empty one will do.
    Engine::Use<Engine::Catalogue>().AddLightScene("plant", [](Engine::Object&) {});
    auto& loader = Spawn<Game::SceneLoader>();
    // Loading replaces the scene, and the loader has to outlast that.
    Engine::KeepAcrossScenes(loader.GetObject());

    const auto [lines, calls] = Run("LoadScene", "plant:autoPlayAnimation;speed=2");
    // Other lines may be logged; only the command itself must not show up among them.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("LoadScene"))));
    EXPECT_TRUE(loader.Loading());
    // The scene's name ends at the colon and semicolons part the parameters. One without a value,
    // such as autoPlayAnimation, reads as "true".
    EXPECT_EQ(loader.LoadSceneParameters(),
              (Game::SceneParameters{{"autoPlayAnimation", "true"}, {"speed", "2"}}));
}

TEST_F(CommandProcessorTest, LoadSceneOfTheLastingSceneIsRefusedAndLoadsNothing) {
    // The scene is in the catalogue, so the refusal is due to its name and not to a scene that
    // cannot be found.
    Engine::Use<Engine::Catalogue>().AddLightScene("Main", [](Engine::Object&) {});
    auto& loader = Spawn<Game::SceneLoader>();
    Engine::KeepAcrossScenes(loader.GetObject());

    for (const std::string request : {"Main", "Main:skipFadeIn"}) {
        // Run clears the logged lines but not the problems, so the second request would otherwise
        // still see the message of the first.
        log.problems.clear();
        Run("LoadScene", request);
        EXPECT_FALSE(loader.Loading()) << request;
        // The message repeats the request whole, parameters included, as in "Main:skipFadeIn".
        EXPECT_THAT(log.problems, ElementsAre("LoadScene: " + request +
                                              " is the viewer's own scene, not an exhibit"));
    }
}

}  // namespace
}  // namespace Viewer
