/*
 * Checks how a label reads its rich text, measures it and breaks it into lines. The parser is
 * tested on its own, without a canvas; the rest set text on the fixture's label and ask for its
 * width, height or line count, which must be right at once, without a step in between. Widths are
 * compared with each other rather than with fixed numbers.
 */
#include "engine/ui/label.h"

#include <fstream>

#include "support/canvas_test.h"

namespace Engine {
namespace {

class Labels : public Testing::CanvasTest {
protected:
    // Leaves the text set on the label, so a line count asked for afterwards is that of the last
    // text measured.
    float WidthOf(std::string_view text) {
        label.SetText(text);
        return label.PreferredWidth();
    }

    Label& label = Add<Label>(root, {0, 0}, {100, 40});
};

TEST(RichText, TagsStyleTheTextAndAnythingElseIsShown) {
    // Known tags vanish even when unclosed or unopened, while malformed ones stay as text. Each
    // invalid byte becomes one U+FFFD.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<b>Žlu<i>ť</b>ou</i>", U"Žluťou"},
        {"a<br>b\r\n", U"a\nb\n"},
        {"<b>open", U"open"},
        {"</b>stray", U"stray"},
        {"1 < 2 > 0 <b", U"1 < 2 > 0 <b"},
        {"<color=#12>x<size=>", U"<color=#12>x<size=>"},
        {"a\xff\xc5", U"a\uFFFD\uFFFD"},
    };
    StyledText styled;
    for (const auto& [source, shown] : cases) {
        ParseRichText(source, {}, styled);
        EXPECT_THAT(styled.characters, testing::ElementsAreArray(shown)) << source;
    }

    // The tags close in crossed order, and each ends only its own style: b loses the colour but
    // keeps the size, 50% of 20 = 10.
    ParseRichText("<color=#ff000080><size=50%>a</color>b</size>c", {.size = 20}, styled);
    EXPECT_THAT(styled.styles, testing::ElementsAre(
                                   TextStyle{.size = 10, .color = Color::FromBytes(255, 0, 0, 128)},
                                   TextStyle{.size = 10}, TextStyle{.size = 20}));
}

TEST_F(Labels, MeasuresComeFromShaping) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f) << "kerning";
    EXPECT_EQ(WidthOf("r\u030C"), WidthOf("ř")) << "a combining caron";
    EXPECT_GT(WidthOf("<b>Pára</b>"), WidthOf("Pára"));
    // The widest line decides, and the second is the shorter one.
    EXPECT_EQ(WidthOf("Pára\na "), WidthOf("Pára"));
    EXPECT_EQ(WidthOf(""), 0);
    EXPECT_EQ(label.LineCount(), 0);
}

TEST_F(Labels, LinesBreakAtSpacesAndInsideAnOverlongWord) {
    root.SetActive(false);
    // Just wide enough for two words, so five words take three lines: two, two and one.
    RectOf(label).SetWidth(WidthOf("chladicí věž"));
    EXPECT_EQ(label.LineCount(), 1);
    label.SetText("chladicí věž chladicí věž věž");
    EXPECT_EQ(label.LineCount(), 3);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 3 * 1.25f * label.FontSize());

    // With no room at all each line still takes one letter, so three letters make three lines.
    RectOf(label).SetWidth(0);
    label.SetText("věž");
    EXPECT_EQ(label.LineCount(), 3);
    label.SetWrapping(false);
    EXPECT_EQ(label.LineCount(), 1);
}

TEST_F(Labels, ADamagedFontIsReportedAndItsTextLeftOut) {
    std::filesystem::create_directory(content.Path() / "fonts");
    // Written before the label gets its first text, so that this is the font it tries to load.
    std::ofstream(content.Path() / "fonts/regular.otf") << "OTTO and no more";
    EXPECT_EQ(WidthOf("Pára"), 0);
    EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr("regular.otf")));
}

}  // namespace
}  // namespace Engine
