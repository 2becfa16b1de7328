/*
 * Checks how the viewer takes requests: from its start options, from host commands in a script,
 * and from JSON lines on the standard input of the real program. Most tests run a `Visit` inside
 * the test process and read its trace, its problems and the live scene. `RunViewer` instead starts
 * the program through a shell and hands back what it printed. The last tests cover refusals, both
 * of host commands outside the viewer and of bad options, which come as a `UsageError` from
 * parsing or from opening the visit.
 */
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "app/script/named_object.h"
#include "engine/render/camera.h"
#include "engine/system/files.h"
#include "game/core/scene_loader.h"
#include "support/visit.h"
#include "viewer/flags/flag_point.h"
#include "viewer/scene_data.h"

namespace Testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

Orvanta::Options Viewing(std::string request) {
    Orvanta::Options options;
    options.viewer = std::move(request);
    return options;
}

// Gives null both when no scene data is loaded and when the data has no such flag. The pointer
// leads into the data of the current scene, so ask again after each load.
const Viewer::FlagJson* Flag(std::string_view id) {
    const Viewer::SceneData* data = Viewer::SceneData::Instance();
    return data ? data->GetFlagJson(id) : nullptr;
}

TEST(ViewerVisit, HostCommandsAndTheMouseReachTheSceneAndABadLabelLeavesIt) {
    Visit visit(Viewing("wind_turbine"));
    visit.Play(R"(until "SceneLoaded wind_turbine"
host SelectFlag hub
host selectflag hub
host ToggleFlagsVisibility True
host LoadScene ../gallery_room
wait 0.5
host LoadScene gallery_room
wait 0.5
)");
    // The script sends the command twice, once in lower case. A count of 1 shows that names must
    // match in case.
    EXPECT_EQ(visit.Count("SelectFlag: hub"), 1);
    // The value is matched by case too: `True` is not `true` and is taken as false.
    EXPECT_EQ(visit.Count("ToggleFlagsVisibility: False"), 1);
    // Each bad label reports two problems, in this order. `gallery_room` is a scene that the
    // museum loads, yet it has no label in the viewer's catalogue and is refused like the path
    // above it.
    EXPECT_THAT(visit.TakeProblems(),
                ElementsAre("Catalogue: ../gallery_room: no scene has this label",
                            "Scene [../gallery_room] loading failed",
                            "Catalogue: gallery_room: no scene has this label",
                            "Scene [gallery_room] loading failed"));
    // The exhibit stands, seen as before, with its data in the run's locale.
    ASSERT_NE(Flag("hub"), nullptr);
    EXPECT_EQ(Flag("hub")->label, "Hub and pitch");
    EXPECT_TRUE(Orvanta::NamedObject("wind_turbine").ActiveInHierarchy());
    EXPECT_NE(Engine::Camera::Main(), nullptr);

    // The mouse and a finger turn the camera about the exhibit.
    const auto cameraPlace = [] { return Engine::Camera::Main()->GetObject().Position(); };
    const Engine::Vec3 before = cameraPlace();
    visit.Play("mouse 640 360\npress mouse left\nmouse 840 360\nrelease mouse left\nwait 1");
    const Engine::Vec3 dragged = cameraPlace();
    EXPECT_GT(glm::distance(before, dragged), 10);
    // The finger goes 200 pixels the other way, and the move is measured from where the mouse left
    // the camera.
    visit.Play("touch 0 640 360\nwait 0.1\ntouch 0 440 360\ntouch 0 up\nwait 1");
    EXPECT_GT(glm::distance(dragged, cameraPlace()), 10);

    visit.Play(R"(host LoadScene "pwr_reactor:autoPlayAnimation"
until "SceneLoaded pwr_reactor")");
    // The new scene's data replaces the old, so a flag of the turbine is no longer found.
    EXPECT_EQ(Flag("hub"), nullptr);
    EXPECT_NE(Flag("vessel"), nullptr);
    // A bare name after the colon becomes a parameter with the value `true`.
    EXPECT_EQ(Game::SceneLoader::Instance()->LoadSceneParameters().at("autoPlayAnimation"), "true");
}

TEST(ViewerVisit, StartsWithTheRequestsParametersAndAViewForEachFlagInTheRunsLocale) {
    Orvanta::Options options = Viewing("pwr_reactor:autoPlayAnimation");
    options.locale = "cs";
    Visit visit(options);
    visit.Play(R"(until "SceneLoaded pwr_reactor")");
    // The first record of the trace shows the request as loaded: `skipFadeIn` has been added to
    // what the options asked for.
    EXPECT_EQ(visit.trace.front().text, "WillLoadScene pwr_reactor:autoPlayAnimation:skipFadeIn");
    EXPECT_EQ(Game::SceneLoader::Instance()->LoadSceneParameters().at("autoPlayAnimation"), "true");
    ASSERT_NE(Flag("vessel"), nullptr);
    EXPECT_EQ(Flag("vessel")->label, "Tlaková nádoba reaktoru");
    // Every flag of the data has its point, and its point its view.
    const std::vector<Viewer::FlagPoint*> points = Engine::FindAll<Viewer::FlagPoint>();
    EXPECT_EQ(points.size(), Viewer::SceneData::Instance()->GetSceneJson()->flags.size());
    for (const Viewer::FlagPoint* point : points) {
        EXPECT_NE(Flag(point->FlagId()), nullptr) << point->FlagId();
        // Asserted, not expected, because the next line reads through the pointer.
        ASSERT_NE(point->GetCameraTarget(), nullptr) << point->FlagId();
        EXPECT_NE(point->GetCameraTarget()->CameraPosition(), nullptr) << point->FlagId();
    }
    EXPECT_TRUE(Viewer::CameraTarget::FindSceneDefaultCameraTarget()->SceneDefault());
}

/// Runs the real program as the viewer, its standard input read from `input`, and gives its
/// standard output and standard error.
std::pair<std::string, std::string> RunViewer(const std::string& options, const std::string& script,
                                              std::string_view input) {
    // Holds the script, the host input, the data and the error file, so it must last until the
    // errors are read at the end.
    const TemporaryFolder folder;
    // On Linux this link names the running test program; the viewer is looked for in the same
    // folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orvanta";
    const auto errors = folder.Path() / "errors.txt";
    // Paths stand in single quotes so that spaces survive the shell, while `options` is left bare
    // for the shell to split into arguments. Errors go to a file, since the pipe carries standard
    // output alone.
    const std::string command = fmt::format(
        "'{}' --headless --trace --data-dir '{}' {} --script '{}' < '{}' 2> '{}'", program.string(),
        (folder.Path() / "data").string(), options, folder.Write("play.script", script).string(),
        folder.Write("host.txt", input).string(), errors.string());
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    // Reads until the program closes its output. Waiting for its exit first could hang, with the
    // program stuck on a full pipe.
    for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        output.append(buffer.data(), count);
    }
    EXPECT_EQ(pclose(pipe), 0) << output;
    return {output, Engine::ReadFile(errors).value_or("")};
}

TEST(ViewerVisit, TakesHostLinesOnStandardInputAndRunsOnPastBadOnesAndItsEnd) {
    // The last line has no end, and the input ends after it.
    const auto [output, errors] =
        RunViewer("--viewer wind_turbine --set IsMobile=maybe --set ForcedDpi=120",
                  "until \"SceneLoaded\"\nwait 1\n",
                  "{\"command\": \"SelectFlag\", \"data\": \"hub\"}\n\nSelectFlag gearbox\n"
                  "{\"command\": \"DetailPopupClosed\", \"data\": \"done\"}");
    EXPECT_THAT(output, HasSubstr(" info SelectFlag: hub\n"));
    EXPECT_THAT(output, HasSubstr(" info DetailPopupClosed: done\n"));
    EXPECT_THAT(output, HasSubstr(" done wait 1\n"));
    EXPECT_EQ(errors,
              "orvanta: --set IsMobile=maybe: IsMobile takes true or false, not 'maybe'\n"
              "orvanta: host line 3: the line is not JSON\n");
}

TEST(ViewerVisit, TheMuseumTakesNoHostCommands) {
    Visit visit;
    try {
        visit.Play("host LoadScene wind_turbine");
        // Reached when `Play` does not throw, which would mean that the command was accepted.
        ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("only the viewer takes host commands"));
    }
}

/// The message of the usage error that `attempt` throws; empty when it throws none.
template <typename Attempt>
std::string Refusal(Attempt attempt) {
    // Other exceptions pass through and fail the test. The empty result for no refusal fails the
    // callers' checks too, as each looks for some text.
    try {
        attempt();
    } catch (const Orvanta::UsageError& error) {
        return error.what();
    }
    return "";
}

TEST(ViewerVisit, BadViewerOptionsAreRefusedInOneLine) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> parsed{
        {{"--set", "IsMobile=true"}, "--set requires --viewer"},
        {{"--viewer", "wind_turbine", "--scene", "wind_turbine"}, "excludes"},
        {{"--viewer", "wind_turbine", "--desktop"}, "excludes"},
        {{"--viewer", "wind_turbine", "--set", "IsMobile=true", "Debug=true"},
         "not expected: Debug=true"},
    };
    // Taken by value, because the program's name has to be put in front of the arguments and the
    // table is const.
    for (auto [arguments, says] : parsed) {
        arguments.insert(arguments.begin(), "orvanta");
        EXPECT_THAT(Refusal([&] {
                        Orvanta::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
                    }),
                    HasSubstr(says));
    }
    // The second pattern allows no capital up to the end of the message, which proves that `Main`
    // is not offered among the scenes.
    const std::vector<std::pair<std::string, std::string>> opened{
        {"wind_turbine_small",
         "unknown viewer scene 'wind_turbine_small'; the scenes are: .*wind_turbine"},
        {"Main:autoPlayAnimation", "unknown viewer scene 'Main'; the scenes are: [a-z_ ]+$"},
    };
    for (const auto& [request, says] : opened) {
        // Building the visit is enough to bring the refusal; no script is played.
        const std::string message = Refusal([&] { Visit visit(Viewing(request)); });
        EXPECT_THAT(message, ContainsRegex(says));
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace Testing
