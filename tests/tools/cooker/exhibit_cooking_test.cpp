/*
 * Cooks a small set of museum sources once, then checks the output from several sides. Some tests
 * read the cooked files as plain JSON, text or bytes, while others decode the plan and follow the
 * paths it holds to models, pictures and clips. Paths in a plan are relative to the output folder,
 * so they are joined to `Out()` before use. The tests share one cooked result and so must leave it
 * as they find it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/navigation/nav_mesh.h"
#include "engine/render/picture.h"
#include "game/flags/robot_audio_address.h"
#include "game/flags/scene_vr_json.h"
#include "modeller/process/glb.h"
#include "scenes/exhibits/exhibit_plan.h"
#include "tools/cooker/museum_sources.h"

namespace Testing {
namespace {

using Json = nlohmann::json;

/// The (id, label, scene) of each flag in a scene's data.
std::vector<std::array<std::string, 3>> FlagsOf(const Json& data) {
    // The order of the data is kept, so comparing the result with a list also checks the flags'
    // order and number. A missing key throws and fails the test.
    std::vector<std::array<std::string, 3>> flags;
    for (const Json& flag : data.at("flags")) {
        flags.push_back({flag.at("id"), flag.at("label"), flag.at("scene")});
    }
    return flags;
}

// Cooking is the costly part, so it happens once for the suite and not before each test.
class ExhibitCooking : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sources = new MuseumSources;
        const auto [succeeded, log] = sources->Cook();
        // The cook's own log is the failure message, since it tells which source stopped it.
        ASSERT_TRUE(succeeded) << log;
    }
    static void TearDownTestSuite() { delete sources; }

    static Json SceneData(const std::string& locale, const std::string& scene) {
        return Json::parse(sources->Cooked("resources/scenes/" + locale + "/" + scene + ".json"));
    }

    // A static pointer, because the suite's set-up runs before any fixture object exists. A test
    // that edited the sources or cooked again would change what later tests see.
    static inline MuseumSources* sources = nullptr;
};

// The third text of a flag is empty where the flag only explains something, and names the target
// scene where it is a link: 'forge' leads to the forge, 'wheel' leads nowhere.
TEST_F(ExhibitCooking, FullSizeSceneDataHoldsItsFlagsTextsAndTheViewersTour) {
    const Json data = SceneData("cs", "mill");
    const std::vector<std::array<std::string, 3>> expected{{"wheel", "Vodní kolo", ""},
                                                           {"race", "Náhon", ""},
                                                           {"sluice", "Stavidlo", ""},
                                                           {"forge", "Do kovárny", "forge"},
                                                           {"dam", "K přehradě", "dam"}};
    EXPECT_EQ(FlagsOf(data), expected);
    const Json& wheel = data["flags"][0];
    EXPECT_EQ(wheel["text"], "Voda plní korečky a kolo se točí.");
    // Fields without a value are still written, as an empty text or an empty array, so a reader
    // finds the key there.
    EXPECT_EQ(wheel["animation"], "");
    EXPECT_EQ(wheel["links"], Json::array());
    // The tour's label is the exhibit's title in the scene's locale.
    EXPECT_EQ(data["animations"], Json::parse(R"([{"id": "tour", "label": "Vodní mlýn"}])"));
}

// The two scenes of one exhibit differ in their flags: 'sluice' is only in the full-size list and
// 'gears' only in this one. The cook adds 'enter' itself and puts it last, and its scene is the
// full-size 'mill'.
TEST_F(ExhibitCooking, TableSceneDataEndsWithTheFlagIntoTheFullSizeScene) {
    const Json data = SceneData("en", "mill_small");
    const std::vector<std::array<std::string, 3>> expected{
        {"wheel", "Water wheel", ""}, {"race", "Mill race", ""},
        {"gears", "Gears", ""},       {"forge", "To the forge", "forge"},
        {"dam", "To the dam", "dam"}, {"enter", "Visit at full size", "mill"}};
    EXPECT_EQ(FlagsOf(data), expected);
    EXPECT_FALSE(data.contains("animations"));
}

// Reads the cooked data with the game's own parser and address function, so a change of format or
// naming on one side alone fails here.
TEST_F(ExhibitCooking, TheHeadsetFindsEachFlagsLabelAndClipWhereThePlanSays) {
    const auto plan = Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits/mill/plan.json");
    // Points at the plan's own lists, which works because `plan` outlives the loop.
    const std::vector<std::pair<std::string, const std::vector<Scenes::FlagPlan>*>> scenes{
        {"mill", &plan->flags}, {"mill_small", &plan->table.flags}};
    for (const auto& [scene, flags] : scenes) {
        const auto data =
            Game::ParseSceneVRJson(sources->Cooked("resources/scenes/cs/" + scene + ".json"));
        ASSERT_TRUE(data);
        for (const Scenes::FlagPlan& flag : *flags) {
            // A label that begins with '[' counts as not found.
            EXPECT_NE(data->GetFlagLabel(flag.id).front(), '[') << scene << " " << flag.id;
            if (flag.speechId.empty()) continue;  // The table's flag into the scene is silent.
            const auto clip = Game::RobotAudioAddress("cs", flag.speechId);
            // An id that gives no address stops the test here, before the address is dereferenced.
            ASSERT_TRUE(clip) << flag.speechId;
            EXPECT_TRUE(std::filesystem::exists(sources->Out() / *clip)) << *clip;
        }
    }
}

// Decodes the mill's plan and compares it with values known from its sources. Each list's size is
// asserted before it is indexed, so a short list ends the test instead of being read past its end.
TEST_F(ExhibitCooking, PlanHoldsWhatTheSourcesTell) {
    const auto plan = Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits/mill/plan.json");
    EXPECT_EQ(plan->label, "mill");
    EXPECT_EQ(plan->folder, "exhibits/mill/");
    // The plan holds keys and not texts, so one plan serves all locales and a changed title leaves
    // it as it is.
    EXPECT_EQ(plan->titleKey, "Exhibit.mill");
    EXPECT_TRUE(plan->indoor);
    EXPECT_EQ(plan->categoryKeys,
              (std::vector<std::string>{"Category.viewpoints", "Category.inside"}));

    ASSERT_EQ(plan->locations.size(), 3u);
    EXPECT_EQ(plan->locations[2].nameKey, "Location.mill.loft");
    EXPECT_EQ(plan->locations[2].categoryKey, "Category.inside");
    // On the meadow, and on the roof, which is the highest floor there.
    EXPECT_LT(glm::distance(plan->locations[0].spot.position, Engine::Vec3(6, 0.2f, -14)), 1e-4f);
    // The height isn't a plain copy of a number: it is found from the model's floors at that
    // place.
    EXPECT_NEAR(plan->locations[2].spot.position.y, 4.6f, 1e-4f);
    EXPECT_FLOAT_EQ(plan->locations[1].spot.yaw, 0);  // Looking along +z.

    ASSERT_EQ(plan->flags.size(), 5u);
    EXPECT_EQ(plan->flags[1].anchor, Engine::Vec3(1, 2, 2));
    // A speech id is the exhibit's label, a dot and the flag's id. The locale is added only when
    // the id is turned into an address.
    EXPECT_EQ(plan->flags[0].speechId, "mill.wheel");
    EXPECT_EQ(plan->flags[3].sceneName, "forge");

    // On the table a link within the table swaps the model, and one to another table leaves.
    ASSERT_EQ(plan->table.flags.size(), 6u);
    // A link fills one of two fields: `modelName` for a swap on the same table, `sceneName` for a
    // change of scene. Here 'forge' has the first and an empty second, while 'dam' has the second.
    EXPECT_EQ(plan->table.flags[3].modelName, "forge_small");
    EXPECT_EQ(plan->table.flags[3].sceneName, "");
    EXPECT_EQ(plan->table.flags[4].sceneName, "dam");
    EXPECT_EQ(plan->table.flags[5].sceneName, "mill");
    EXPECT_EQ(plan->table.flags[5].speechId, "");

    ASSERT_EQ(plan->motions.size(), 1u);
    // The source gives -8 turns a minute. The plan stores one whole turn, -360 degrees with the
    // sign as its direction, and the time it takes: 60 / 8 = 7.5 seconds.
    EXPECT_EQ(plan->motions[0].amount, -360);
    EXPECT_FLOAT_EQ(plan->motions[0].period, 7.5f);
    EXPECT_EQ(plan->motions[0].axis, Engine::Vec3(1, 0, 0));
}

// Three copies are made of a model: full size, table and collision. Both ways of naming a model
// must lead to the same file layout, so the same checks run for each label.
TEST_F(ExhibitCooking, TheModelsCopiesLieWhereThePlanNamesThem) {
    // The mill's model is its own file, and the forge's the one registered under its label.
    for (const char* label : {"mill", "forge"}) {
        SCOPED_TRACE(label);
        const auto plan =
            Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits" / label / "plan.json");
        EXPECT_EQ(plan->model, plan->folder + "full.glb");
        const Modeller::Model full = Modeller::ReadGlb(sources->Out() / plan->model);
        const Modeller::Model table = Modeller::ReadGlb(sources->Out() / plan->tableModel);
        const Modeller::Model collision = Modeller::ReadGlb(sources->Out() / plan->collisionModel);
        // The meadow is the surroundings: at full size, but not on the table.
        EXPECT_NEAR(full.Extent().Size().x, 40, 0.1f);
        // The plan keeps two boxes: `wholeBounds` takes in the surroundings and is 40 wide, while
        // `bounds` leaves them out and stays under 10.
        EXPECT_NEAR(plan->wholeBounds.Size().x, 40, 0.1f);
        EXPECT_LT(table.Extent().Size().x, 10);
        EXPECT_LT(plan->bounds.Size().x, 10);
        // The collision copy must keep its node named 'walkable'.
        EXPECT_TRUE(collision.Find("walkable"));
        EXPECT_GT(full.TriangleCount(), 0u);
    }
    const auto mill = Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits/mill/plan.json");
    const Modeller::Model full = Modeller::ReadGlb(sources->Out() / mill->model);
    const Modeller::Node* axle = full.Find("wheel_axle");
    ASSERT_TRUE(axle);
    // The mark for moving parts has to survive being written to the file and read back.
    EXPECT_TRUE(axle->moving);

    // The robot walks the meadow, but not under the house.
    const auto navigation = Engine::NavMesh::Decode(sources->Out() / mill->navigation);
    ASSERT_TRUE(navigation);
    // Both samples use the same reach of 0.5, so the second one fails for want of floor near the
    // origin and not because of a tighter search.
    EXPECT_TRUE(navigation->SamplePosition(mill->locations[0].spot.position, 0.5f));
    EXPECT_FALSE(navigation->SamplePosition({0, 0.2f, 0}, 0.5f));
}

// The icon is judged by two pixels only, the corner and the middle, so changes in shading or
// colour don't break the test.
TEST_F(ExhibitCooking, TheIconIsTransparentAroundTheTableCopyAndEachLocationHasAPicture) {
    const auto plan = Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits/mill/plan.json");
    ASSERT_EQ(plan->icon, "exhibits/mill/icon.png");
    const Engine::Picture icon = Engine::ReadPicture(sources->Out() / plan->icon);
    // An empty picture would have no pixel at (0, 0) to look at.
    ASSERT_GT(icon.size.x, 0);
    EXPECT_EQ(icon.At(0, 0).a, 0) << "a corner shows no sky";
    EXPECT_EQ(icon.At(icon.size.x / 2, icon.size.y / 2).a, 255) << "the middle shows the mill";

    for (const Scenes::LocationPlan& location : plan->locations) {
        SCOPED_TRACE(location.id);
        // The picture's name comes from the location's id, so renaming a location moves its
        // picture.
        EXPECT_EQ(location.picture, "exhibits/mill/locations/" + location.id + ".jpg");
        const Engine::Picture picture = Engine::ReadPicture(sources->Out() / location.picture);
        // Location pictures are wider than they are high.
        EXPECT_GT(picture.size.x, picture.size.y);
        // Taken from above the spot, toward what the location looks at.
        EXPECT_FLOAT_EQ(location.view.eye.y, location.spot.position.y + 1.6f);
    }
    EXPECT_EQ(plan->locations[1].view.target, Engine::Vec3(-3, 2.5f, 0));
}

// Rooms use the same plan type as exhibits, but lie below 'rooms/'. What a room lacks is an empty
// list or an empty name in its plan.
TEST_F(ExhibitCooking, ARoomHasAPlanAndTextsButNoFlagsOrSceneData) {
    const auto plan = Scenes::ExhibitPlan::Decode(sources->Out() / "rooms/hall/plan.json");
    EXPECT_EQ(plan->folder, "rooms/hall/");
    // `at` throws when there is no location, so the plain index further down is reached only if
    // there is one.
    EXPECT_EQ(plan->locations.at(0).nameKey, "Location.hall.door");
    EXPECT_TRUE(plan->table.flags.empty());
    EXPECT_FALSE(exists(sources->Out() / "resources/scenes/en/hall.json"));
    // It is walked through at full size, but stands on no table.
    EXPECT_TRUE(exists(sources->Out() / plan->model));
    EXPECT_TRUE(exists(sources->Out() / plan->collisionModel));
    EXPECT_TRUE(exists(sources->Out() / plan->locations[0].picture));
    EXPECT_EQ(plan->tableModel, "");
    EXPECT_EQ(plan->icon, "");
    // An empty name in the plan doesn't show that no file was written, so the folder is checked as
    // well.
    EXPECT_FALSE(exists(sources->Out() / "rooms/hall/table.glb"));
}

// Exhibits, rooms and categories share one table for each locale. The line break in each expected
// text pins the end of the value: 'Exhibit.forge=Kovárna' followed by more words would not match.
TEST_F(ExhibitCooking, TitlesAndLocationNamesJoinTheStringTables) {
    const std::string table = sources->Cooked("resources/localization/cs/localization.txt");
    for (const char* line :
         {"Exhibit.mill=Vodní mlýn\n", "Location.mill.loft=Na půdě\n", "Exhibit.forge=Kovárna\n",
          "Exhibit.hall=Sál\n", "Category.inside=Uvnitř\n"}) {
        EXPECT_NE(table.find(line), std::string::npos) << line;
    }
}

// The address is made of the locale, the exhibit and the flag, so the same flag has a clip of its
// own in each language.
TEST_F(ExhibitCooking, EachFlagIsSpokenAtItsAddress) {
    // A recording wins over the voice.
    EXPECT_EQ(sources->Cooked("Assets/Game/Audio/cs/mill/dam.mp3"), "recorded");
    for (const char* locale : {"en", "cs"}) {
        const std::string clip =
            sources->Cooked(std::string{"Assets/Game/Audio/"} + locale + "/mill/wheel.mp3");
        EXPECT_GT(clip.size(), 1000u) << locale;
    }
}

// A remark belongs to the exhibit's script and not to a flag, so its id has a field of its own in
// the plan. An exhibit without a script has `None` and an empty id.
TEST_F(ExhibitCooking, AScriptsRemarkIsSpokenWhereThePlanSays) {
    const auto forge = Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits/forge/plan.json");
    EXPECT_EQ(forge->levelScript, Scenes::LevelScript::WindTurbine);
    for (const char* locale : {"en", "cs"}) {
        const auto clip = Game::RobotAudioAddress(locale, forge->remarkSpeechId);
        ASSERT_TRUE(clip) << forge->remarkSpeechId;
        EXPECT_GT(sources->Cooked(*clip).size(), 1000u) << *clip;
    }
    const auto mill = Scenes::ExhibitPlan::Decode(sources->Out() / "exhibits/mill/plan.json");
    EXPECT_EQ(mill->levelScript, Scenes::LevelScript::None);
    EXPECT_EQ(mill->remarkSpeechId, "");
}

}  // namespace
}  // namespace Testing
