/*
 * Checks how scene data turns into flag labels and how a robot clip id turns into an asset
 * address. ParseSceneVRJson has three outcomes here: a record, an empty result for a null
 * document, and an exception for text that is broken or of the wrong shape. A flag missing from a
 * record gets its own id in brackets as its label.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/flags/robot_audio_address.h"
#include "game/flags/scene_vr_json.h"

namespace Testing {
namespace {

using Game::ParseSceneVRJson;

TEST(SceneVRJson, LabelsComeFromTheFirstFlagOfTheIdAndAnEmptyLabelStaysEmpty) {
    const auto data = ParseSceneVRJson(R"({"flags": [
        {"id": "core", "label": "Reactor core", "text": "ignored", "links": [{"id": "x"}]},
        {"id": "core", "label": "Second"},
        {"id": "pump", "label": ""},
        {"label": "No id"}],
        "animations": [{"id": "spin"}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetFlagLabel("core"), "Reactor core");
    EXPECT_EQ(data->GetFlagLabel("pump"), "");
    EXPECT_EQ(data->GetFlagLabel("Core"), "[Core]") << "ids are matched by case";
    // An entry without an id behaves as if its id were empty, so the empty id finds it.
    EXPECT_EQ(data->GetFlagLabel(""), "No id");
}

TEST(SceneVRJson, ADocumentWithoutFlagsLabelsEveryFlagByItsId) {
    for (const char* text : {"{}", R"({"flags": null})", R"({"flags": []})"}) {
        const auto data = ParseSceneVRJson(text);
        ASSERT_TRUE(data) << text;
        EXPECT_EQ(data->GetFlagLabel("core"), "[core]") << text;
    }
    EXPECT_FALSE(ParseSceneVRJson("null")) << "a null document yields no record";
}

TEST(SceneVRJson, MalformedOrWronglyTypedDataIsAParseError) {
    // Balanced brackets 100000 deep must end in an exception and not exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {std::string(R"({"flags": [)"), std::string(R"({"flags": 3})"),
          std::string(R"({"flags": [{"id": 5}]})"), std::string(R"({"flags": ["core"]})"),
          std::string("[]"), std::string(R"({"flags": )") + deep + "}", deep}) {
        // Forty characters are enough to tell the cases apart without printing 200000 brackets.
        EXPECT_THROW(ParseSceneVRJson(text), std::exception) << text.substr(0, 40);
    }
}

TEST(RobotAudioAddress, TwoPiecesMakeAnAddressThatKeepsTheLocalesCase) {
    const struct {
        const char* id;
        std::optional<std::string> address;
    } cases[] = {
        {"reactor.core", "Assets/Game/Audio/CS/reactor/core.mp3"},
        {"reactor..core", "Assets/Game/Audio/CS/reactor/core.mp3"},
        {".reactor.core.", "Assets/Game/Audio/CS/reactor/core.mp3"},
        {"core", std::nullopt},
        {"a.b.c", std::nullopt},
        {".core", std::nullopt},
        {"core.", std::nullopt},
        {"", std::nullopt},
    };
    // Empty pieces do not count: "reactor..core" still has two, while ".core" has one and gives no
    // address.
    for (const auto& [id, address] : cases) {
        EXPECT_EQ(Game::RobotAudioAddress("CS", id), address) << id;
    }
}

}  // namespace
}  // namespace Testing
