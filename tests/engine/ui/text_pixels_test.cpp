#include "engine/render/render_test.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Engine {
namespace {

class TextPixels : public Testing::RenderTest {
protected:
    static constexpr PixelSize Size{192, 128};

    TextPixels() {
        Use<Screen>().size = Size;
        camera.GetObject().SetLocalPosition({0, 0, -3});
    }

    /// A canvas of 300 by 200 units with "L" in its upper half and "i MMM" in its lower one.
    Canvas& Write(Canvas::Space space) {
        Object& root = CreateObject("Canvas");
        auto& canvas = root.AddComponent<Canvas>(space);
        if (space == Canvas::Space::World) {
            RectOf(root).SetSizeDelta({300, 200});
            root.SetLocalScale(0.01f);
        } else {
            canvas.SetScaleFactor(float(Size.x) / 300);
        }
        for (const auto& [text, place] : {std::pair{"L", Anchor::Top}, {"i MMM", Anchor::Bottom}}) {
            Object& line = root.AddChild(text);
            RectOf(line).Place(place, {0, 0}, {280, 100});
            auto& label = line.AddComponent<Label>();
            label.SetFontSize(80);
            label.SetText(text);
        }
        return canvas;
    }

    /// Of the lit pixels between rows `low` and `high`, those in each column and in each row.
    static std::pair<std::vector<int>, std::vector<int>> Ink(const Picture& picture, int low,
                                                             int high) {
        std::vector<int> columns(picture.size.x), rows(picture.size.y);
        for (int y = low; y < high; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (!Lit(picture.At(x, y))) continue;
                ++columns[x];
                ++rows[y];
            }
        }
        return {columns, rows};
    }

    /// Where the largest entry stands between the first and the last that are not zero: 0..1.
    static float PeakPlace(const std::vector<int>& counts) {
        const auto first = std::ranges::find_if(counts, [](int n) { return n > 0; });
        const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n > 0; });
        if (first == counts.end()) return -1;
        const auto peak = std::max_element(first, last.base());
        return float(peak - first) / float(last.base() - 1 - first);
    }

    /// The widths of the runs of columns that hold ink, from the left.
    static std::vector<int> Letters(const std::vector<int>& columns) {
        std::vector<int> widths;
        for (std::size_t x = 0; x < columns.size(); ++x) {
            if (columns[x] == 0) continue;
            if (x == 0 || columns[x - 1] == 0) widths.push_back(0);
            ++widths.back();
        }
        return widths;
    }
};

TEST_F(TextPixels, TextReadsLeftToRightTheRightWayUp) {
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Screen}) {
        Canvas& canvas = Write(space);
        const Picture picture = Use<Renderer>().Screenshot();
        const char* where = space == Canvas::Space::World ? "in the world" : "on the screen";

        const auto [columns, rows] = Ink(picture, Size.y / 2, Size.y);
        EXPECT_LT(PeakPlace(columns), 0.2f) << "the stem of the L is on its left " << where;
        EXPECT_LT(PeakPlace(rows), 0.2f) << "its foot is at its bottom " << where;
        const std::vector<int> letters = Letters(Ink(picture, 0, Size.y / 2).first);
        ASSERT_EQ(letters.size(), 4u) << where;
        EXPECT_LT(letters.front() * 2, letters.back()) << "the narrow letter comes first " << where;
        Destroy(canvas.GetObject());
        Step();
    }
}

}  // namespace
}  // namespace Engine
