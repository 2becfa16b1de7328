/*
 * Checks the parser of `key = value` lines on one text that holds its edge cases together, and the
 * form in which a missing text is shown.
 */
#include "game/localization/string_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using Game::ParseStringTable;
using Game::StringTable;

TEST(StringTable, ReadsKeyValueLinesAndSkipsTheRest) {
    // A line splits at its first `=`, so "formula" keeps the later ones in its value. Spaces and
    // the carriage return around key and value are dropped. A `#` makes a comment only as the
    // first character after any indent, and a repeated key keeps its last value.
    const StringTable table = ParseStringTable(
        "# a comment\n"
        "   # an indented comment = skipped\n"
        "\n"
        "no separator here\n"
        "  title  =  The Gallery  \r\n"
        "formula=E=mc2 = energy\n"
        "empty=\n"
        "=nameless\n"
        "hash=#1 # not a comment\n"
        "repeated=first\n"
        "repeated=last\n"
        "czech = Jaderná elektrárna\n");
    EXPECT_EQ(table, (StringTable{{"title", "The Gallery"},
                                  {"formula", "E=mc2 = energy"},
                                  {"empty", ""},
                                  {"", "nameless"},
                                  {"hash", "#1 # not a comment"},
                                  {"repeated", "last"},
                                  {"czech", "Jaderná elektrárna"}}));
}

TEST(StringTable, AMissingTextShowsItsKeyInBrackets) {
    EXPECT_EQ(Game::Bracketed("menu.exit"), "[menu.exit]");
    EXPECT_EQ(Game::Bracketed(""), "[]");
}

}  // namespace
}  // namespace Testing
