/*
 * Runs request strings through the parser in one table, compares the label and parameters that
 * come back, and then checks how strictly a switch is read from such parameters.
 */
#include "game/core/scene_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using Game::SceneParameters;
using Game::SceneRequest;

TEST(SceneRequest, SplitsTheLabelFromItsParameters) {
    struct Case {
        std::string request;
        std::string label;
        SceneParameters parameters;
    };
    // Empty pieces between colons are skipped and pieces after the second are dropped, so
    // ":pwr_npp::mode=x" gives mode=x while "a=1:b=2" loses b. A piece with two equals signs is
    // dropped whole, and a name without a value becomes "true".
    const Case cases[] = {
        {"pwr_npp", "pwr_npp", {}},
        {"pwr_npp:skipFadeIn", "pwr_npp", {{"skipFadeIn", "true"}}},
        {"pwr_npp:skipFadeIn;skipFadeOut",
         "pwr_npp",
         {{"skipFadeIn", "true"}, {"skipFadeOut", "true"}}},
        {":pwr_npp::mode=x", "pwr_npp", {{"mode", "x"}}},
        {"pwr_npp:a=1:b=2", "pwr_npp", {{"a", "1"}}},
        {"pwr_npp:a=1=2;b", "pwr_npp", {{"b", "true"}}},
        {"pwr_npp:=name;key=;;=", "pwr_npp", {{"name", "true"}, {"key", "true"}}},
        {"pwr_npp:a=1;a=2", "pwr_npp", {{"a", "2"}}},
        {"pwr_npp:Key=Value", "pwr_npp", {{"Key", "Value"}}},
        {" pwr_npp :x", " pwr_npp ", {{"x", "true"}}},
        {"", "", {}},
        {":::", ":::", {}},
    };
    for (const Case& c : cases) {
        const SceneRequest parsed = SceneRequest::Parse(c.request);
        EXPECT_EQ(parsed.label, c.label) << '"' << c.request << '"';
        EXPECT_EQ(parsed.parameters, c.parameters) << '"' << c.request << '"';
    }
}

TEST(SceneRequest, AFadeSwitchIsOnlyExactlyTrue) {
    // Both the value and the name are matched by case, so "True" and the name "A" fail.
    const SceneParameters parameters{{"a", "true"}, {"b", "True"}, {"c", "1"}};
    EXPECT_TRUE(Game::IsSet(parameters, "a"));
    EXPECT_FALSE(Game::IsSet(parameters, "b"));
    EXPECT_FALSE(Game::IsSet(parameters, "c"));
    EXPECT_FALSE(Game::IsSet(parameters, "A"));
}

}  // namespace
}  // namespace Testing
