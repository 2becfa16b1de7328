/*
 * Writes small JSON records into the test's content folder, has a SceneData component load them
 * with Init, and checks the lookups by id and the lines it logs. Init picks the file from the
 * scene's name and the application's locale, so the application has to exist and the file has to
 * be written before the call. The component keeps its record between calls, and several tests
 * depend on what a second Init does to it.
 */
#include "viewer/scene_data.h"

#include "game/core/app.h"
#include "support/world_test.h"

namespace Viewer {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The application in the locale "CS", whose scene data lies in the folder "cs".
class SceneDataTest : public Testing::WorldTest {
protected:
    SceneDataTest() { Spawn<Game::App>().SetLocale("CS"); }

    // The folder is the lower-case form of the locale "CS", which SceneData has to derive by
    // itself.
    void WriteData(const std::string& scene, std::string_view text) const {
        content.Write("resources/scenes/cs/" + scene + ".json", text);
    }

    /// Inits a fresh component with `scene` and gives what it logged.
    std::vector<std::string> Init(const std::string& scene) {
        // Without this the result would also hold the lines of earlier calls in the same test.
        log.lines.clear();
        data.Init(scene);
        return log.lines;
    }

    // A member initialiser runs before the constructor's body, so this component exists before the
    // application does. The locale therefore has to be looked up in Init and not when the
    // component is made.
    SceneData& data = Spawn<SceneData>();
};

// Holds the awkward cases on purpose: a null among the flags and among the links, ids that differ
// by case alone, and ids that occur twice.
constexpr std::string_view Turbine = R"({
    "flags": [
        {"id": "hub", "label": "Hub", "text": "It holds the blades.", "scene": "hub_scene",
         "animation": "spin", "links": [{"id": "wiki", "url": "https://example.org/hub"}, null]},
        null,
        {"id": "Hub", "label": "Other case"},
        {"id": "hub", "label": "Second hub"}
    ],
    "animations": [{"id": "tour", "label": "Tour"}, {"id": "tour", "label": "Second tour"}]
})";

TEST_F(SceneDataTest, LooksUpTheFirstEntryOfExactlyThatId) {
    WriteData("turbine", Turbine);
    EXPECT_THAT(Init("turbine"), IsEmpty());

    const FlagJson* hub = data.GetFlagJson("hub");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->label, "Hub");
    EXPECT_EQ(hub->text, "It holds the blades.");
    EXPECT_EQ(hub->scene, "hub_scene");
    EXPECT_EQ(hub->animation, "spin");
    // The null link is dropped on loading, which leaves one of two.
    ASSERT_EQ(hub->links.size(), 1);
    EXPECT_EQ(hub->links[0].url, "https://example.org/hub");
    EXPECT_EQ(data.GetFlagJson("Hub")->label, "Other case");
    EXPECT_EQ(data.GetFlagJson("HUB"), nullptr);
    EXPECT_EQ(data.GetAnimationJson("tour")->label, "Tour");
    EXPECT_EQ(data.GetAnimationJson("spin"), nullptr);
    // Of the four entries the null is gone, while the second "hub" is still in the list although
    // no lookup reaches it.
    EXPECT_EQ(data.GetSceneJson()->flags.size(), 3);
}

TEST_F(SceneDataTest, MissingKeysKeepTheirDefaults) {
    WriteData("turbine", R"({"flags": [{"id": "hub"}]})");
    Init("turbine");
    const FlagJson* hub = data.GetFlagJson("hub");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->label, "");
    EXPECT_THAT(hub->links, IsEmpty());
    EXPECT_THAT(data.GetSceneJson()->animations, IsEmpty());
}

TEST_F(SceneDataTest, NothingIsFoundBeforeARecord) {
    EXPECT_FALSE(data.GetSceneJson());
    EXPECT_EQ(data.GetFlagJson("hub"), nullptr);
    EXPECT_EQ(data.GetAnimationJson("tour"), nullptr);
}

TEST_F(SceneDataTest, AScenesSmallScreenVariantSharesItsRecord) {
    WriteData("mobile", R"({"flags": [{"id": "own"}]})");
    // One suffix is taken off and no more, so "turbine_mobile_mobile" looks for "turbine_mobile".
    // The cases run before turbine.json is written, because the path in the error line is what
    // shows which name was used.
    const struct {
        std::string scene;
        std::string line;
    } cases[] = {
        {"turbine_mobile",
         "SceneData: Data for scene 'turbine' not found at: scenes/cs/turbine.json"},
        {"turbine_mobile_mobile",
         "SceneData: Data for scene 'turbine_mobile' not found at: scenes/cs/turbine_mobile.json"},
    };
    for (const auto& [scene, line] : cases) EXPECT_THAT(Init(scene), ElementsAre(line)) << scene;

    // The suffix includes the underscore.
    EXPECT_THAT(Init("mobile"), IsEmpty());
    EXPECT_NE(data.GetFlagJson("own"), nullptr);
    WriteData("turbine", Turbine);
    EXPECT_THAT(Init("turbine_mobile"), IsEmpty());
    EXPECT_NE(data.GetFlagJson("hub"), nullptr);
}

TEST_F(SceneDataTest, ALaterFailedInitKeepsTheRecord) {
    WriteData("turbine", Turbine);
    WriteData("broken", R"({"flags": [)");
    // Well-formed JSON with a number where the id must be a text, so it fails on the type and not
    // on the syntax.
    WriteData("mistyped", R"({"flags": [{"id": 7}]})");
    Init("turbine");

    EXPECT_THAT(Init("gone"),
                ElementsAre("SceneData: Data for scene 'gone' not found at: scenes/cs/gone.json"));
    for (const std::string scene : {"broken", "mistyped"}) {
        const std::vector<std::string> lines = Init(scene);
        // Stops the test before lines[0] would read from an empty list.
        ASSERT_EQ(lines.size(), 1);
        // The beginning alone is compared, as the text after it tells the cause of the error.
        EXPECT_THAT(lines[0], ::testing::StartsWith("SceneData.LoadSceneData: Error parsing data "
                                                    "for scene '" +
                                                    scene + "'. "));
    }
    EXPECT_EQ(data.GetFlagJson("hub")->label, "Hub");
}

// A file that holds just null parses without an error, so unlike a broken or absent file it
// replaces the record with nothing.
TEST_F(SceneDataTest, ANullDocumentClearsTheRecord) {
    WriteData("turbine", Turbine);
    WriteData("empty", "null");
    Init("turbine");
    EXPECT_THAT(Init("empty"),
                ElementsAre("SceneData.LoadSceneData: Error loading data for scene 'empty'."));
    EXPECT_FALSE(data.GetSceneJson());
}

TEST_F(SceneDataTest, TheInstanceIsFoundAfresh) {
    EXPECT_EQ(SceneData::Instance(), &data);
    Engine::Destroy(data.GetObject());
    // The expectation that the instance is gone is made after a step. Nothing below uses `data`,
    // whose object has been destroyed.
    Step();
    EXPECT_EQ(SceneData::Instance(), nullptr);
    auto& next = Spawn<SceneData>();
    EXPECT_EQ(SceneData::Instance(), &next);
}

using SceneDataAloneTest = Testing::WorldTest;

TEST_F(SceneDataAloneTest, WithoutTheApplicationThereIsNoLocaleToReadIn) {
    // The record lies ready under "en", so a silent fallback to that locale would show up as a
    // loaded scene. The logged name is already without its suffix.
    content.Write("resources/scenes/en/turbine.json", Turbine);
    auto& data = Spawn<SceneData>();
    data.Init("turbine_mobile");
    EXPECT_THAT(log.lines, ElementsAre("SceneData: no application, so no locale to read the data "
                                       "of scene 'turbine' in"));
    EXPECT_FALSE(data.GetSceneJson());
}

}  // namespace
}  // namespace Viewer
