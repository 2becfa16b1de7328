/*
 * Checks the text helpers against tables of inputs and expected results: changing case, trimming,
 * splitting and parsing numbers. The Czech and Unicode samples make sure that they work on UTF-8
 * characters rather than on bytes, and a few samples hold invalid bytes, which must come through
 * unchanged.
 */
#include "engine/system/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

TEST(Text, CasesChangeForCzechAndLeaveBrokenBytesAlone) {
    const struct {
        std::string_view lower, upper;
    } cases[] = {
        {"příliš žluťoučký kůň úpěl ďábelské ódy", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"},
        {"jaderná elektrárna temelín", "JADERNÁ ELEKTRÁRNA TEMELÍN"},
        {"ok\xFF\xC3", "OK\xFF\xC3"},
        {"", ""},
    };
    // Each pair is tested in both directions, so a new row needs letters whose upper and lower
    // case map back to each other.
    for (const auto& [lower, upper] : cases) {
        EXPECT_EQ(ToUpper(lower), upper);
        EXPECT_EQ(ToLower(upper), lower);
    }
}

TEST(Text, TrimmingTakesUnicodeSpaceFromBothEnds) {
    const struct {
        std::string_view text, trimmed;
    } cases[] = {
        {"  \t\r\nlabel\n", "label"},
        {"\u00A0\u3000Větrná\u2028\u0085", "Větrná"},
        {"in  between stays", "in  between stays"},
        {" \xFF ", "\xFF"},
        {" \u00A0 ", ""},
        {"", ""},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << text;
}

TEST(Text, SplittingKeepsOrDropsEmptyPieces) {
    // Three separators make four pieces, the last one empty because the text ends in a separator.
    // By the same rule an empty text is one empty piece, unless empty ones are dropped.
    EXPECT_THAT(Split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a;;b;", ';', EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(Split("", ';'), ElementsAre(""));
    EXPECT_THAT(Split("", ';', EmptyPieces::Drop), testing::IsEmpty());
}

TEST(Text, NumbersMustFillTheTextAndFit) {
    // An empty optional means that the text is refused. "99999999999" is too large for an int but
    // fits a float, while "1e40" is beyond a float's largest value, about 3.4e38. Space around a
    // number and one plus sign are accepted.
    const struct {
        std::string_view text;
        std::optional<int> whole;
        std::optional<float> real;
    } cases[] = {
        {"42", 42, 42},    {" +7\u00A0", 7, 7},
        {"-3", -3, -3},    {"2.5", {}, 2.5f},
        {"1e3", {}, 1000}, {"+-3", {}, {}},
        {"4x", {}, {}},    {"", {}, {}},
        {"+", {}, {}},     {"99999999999", {}, 99999999999.0f},
        {"1e40", {}, {}},  {"inf", {}, {}},
        {"nan", {}, {}},   {"0x10", {}, {}},
    };
    for (const auto& [text, whole, real] : cases) {
        EXPECT_EQ(ParseInt(text), whole) << text;
        EXPECT_EQ(ParseFloat(text), real) << text;
    }
}

}  // namespace
}  // namespace Testing
