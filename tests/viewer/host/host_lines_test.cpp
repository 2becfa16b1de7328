/*
 * Feeds single lines of text to ParseHostLine and compares the command and data it returns, or the
 * message of the error it throws. The opposite direction builds records and compares the whole
 * line that HostRecordLine writes, so field names, field order and escaping are all pinned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viewer/host/host_line.h"
#include "viewer/host/host_outbox.h"

namespace Viewer {
namespace {

TEST(HostLine, ReadsTheCommandAndItsText) {
    const struct {
        std::string line;
        std::string command;
        std::string data;
    } cases[] = {
        {R"({"command":"SelectFlag","data":"core"})", "SelectFlag", "core"},
        {R"( {"data": "x:y", "command": "LoadScene", "note": 3} )", "LoadScene", "x:y"},
        {R"({"command":"SetSceneDefaultView"})", "SetSceneDefaultView", ""},
        {R"({"command":"DetailPopupClosed","data":"\u00fa\"\n"})", "DetailPopupClosed", "ú\"\n"},
    };
    for (const auto& [line, command, data] : cases) {
        const HostCommand read = ParseHostLine(line);
        EXPECT_EQ(read.command, command) << line;
        EXPECT_EQ(read.data, data) << line;
    }
}

TEST(HostLine, SaysWhatIsWrongWithALine) {
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"SelectFlag core", "the line is not JSON"},
        {R"({"command":"SelectFlag")", "the line is not JSON"},
        {"", "the line is not JSON"},
        {R"(["SelectFlag","core"])", "the line is not a JSON object"},
        {R"({"data":"core"})", "the line has no \"command\""},
        {R"({"command":7,"data":"core"})", "\"command\" is not a text"},
        {R"({"command":"ToggleFlagsVisibility","data":true})", "\"data\" is not a text"},
    };
    for (const auto& [line, message] : cases) {
        try {
            ParseHostLine(line);
            // Reached when the parser returns instead of throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message) << line;
        }
    }
}

TEST(HostRecordLine, WritesTheFieldsInOrderOnOneLine) {
    // The link with an empty address must still appear in the record, with "url":"".
    const std::vector<FlagLink> links{{"wiki", "https://example.org/a"}, {"video", ""}};
    EXPECT_EQ(HostRecordLine(OpenFlagDetailJson{"Hub", "Two\nlines", "hub_scene", links}),
              R"({"record":"OpenFlagDetail","data":{"title":"Hub","text":"Two\nlines",)"
              R"("sceneId":"hub_scene","links":[{"id":"wiki","url":"https://example.org/a"},)"
              R"({"id":"video","url":""}]}})");
    // A whole number keeps its fraction, 80 being written as 80.0, and an empty list is written as
    // [] and not left out.
    EXPECT_EQ(HostRecordLine(OpenShareLinksJson{412.5f, 80, {}}),
              R"({"record":"OpenShareLinks","data":{"x":412.5,"y":80.0,"links":[]}})");
}

}  // namespace
}  // namespace Viewer
