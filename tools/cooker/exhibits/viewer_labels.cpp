#include "cooker/exhibits/viewer_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "cooker/exhibits/label_layout.h"

namespace Cooker {
namespace {

using Engine::Vec2;
using Engine::Vec3;

/// Line lengths tried, shortest first, in hundreds of canvas units. The shortest still shows a
/// line below a title that hangs down.
constexpr std::array<float, 8> LengthsTried{0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.2f, 2.6f, 3.0f};
/// Canvas units kept between two labels, and between a label and the screen's edge.
constexpr float Gap = 6;
constexpr float EdgeSpare = 8;
/// What a label pays for hanging down, and for pointing toward the exhibit's middle, in the
/// lengths (hundreds of canvas units) that a longer line would cost.
constexpr float DownCost = 0.7f;
constexpr float InwardCost = 0.5f;
/// Layouts tried before giving up on one that covers nothing.
constexpr int SearchLimit = 200000;

constexpr int BottomRight = 2;

bool PointsLeft(int direction) { return direction % 2 == 1; }
bool PointsDown(int direction) { return direction >= BottomRight; }

struct Box {
    Vec2 min{0}, max{0};

    bool Meets(const Box& other, float gap = 0) const {
        return min.x < other.max.x + gap && other.min.x < max.x + gap &&
               min.y < other.max.y + gap && other.min.y < max.y + gap;
    }
};

struct Choice {
    int direction = 0;
    float length = 1;
    float cost = 0;
};

/// A flag's point on the screen and what its label covers there for a choice.
struct ScreenFlag {
    std::size_t index = 0;
    Vec2 point{0};
    float width = 0;
    bool fixed = false;
    bool leftOfMiddle = false;  ///< Its label would rather go left.
    std::vector<Choice> choices;

    Box Dot() const {
        const Vec2 half{ViewerScreen::DotSize / 2};
        return {point - half, point + half};
    }
    Box Title(const Choice& choice) const {
        const float height = choice.length * ViewerScreen::LengthUnit;
        const float left = PointsLeft(choice.direction) ? point.x - 1 - width : point.x + 1;
        const float bottom = PointsDown(choice.direction)
                                 ? point.y - height
                                 : point.y + height - ViewerScreen::TitleHeight;
        return {{left, bottom}, {left + width, bottom + ViewerScreen::TitleHeight}};
    }
    Box Line(const Choice& choice) const {
        const float height = choice.length * ViewerScreen::LengthUnit;
        const float half = ViewerScreen::LineWidth / 2;
        return PointsDown(choice.direction)
                   ? Box{{point.x - half, point.y - height}, {point.x + half, point.y}}
                   : Box{{point.x - half, point.y}, {point.x + half, point.y + height}};
    }
};

/// Where the default view shows `point`, in canvas units from the lower left; none behind it.
std::optional<Vec2> OnScreen(const Scenes::ViewerPlan& viewer, Vec3 point) {
    const Scenes::ViewPlan& view = viewer.defaultView.view;
    const Vec3 forward = glm::normalize(view.target - view.eye);
    const Vec3 right = glm::normalize(glm::cross(Engine::Axis::Up, forward));
    const Vec3 up = glm::cross(forward, right);
    const Vec3 offset = point - view.eye;
    const float depth = glm::dot(offset, forward);
    if (depth <= 0) return std::nullopt;
    const float tanUp = std::tan(Engine::Radians(viewer.fieldOfView) / 2);
    const float tanAcross = tanUp * ViewerScreen::Width / ViewerScreen::Height;
    const Vec2 screen{
        (0.5f + glm::dot(offset, right) / depth / tanAcross / 2) * ViewerScreen::Width,
        (0.5f + glm::dot(offset, up) / depth / tanUp / 2) * ViewerScreen::Height};
    if (screen.x < 0 || screen.x > ViewerScreen::Width || screen.y < 0 ||
        screen.y > ViewerScreen::Height)
        return std::nullopt;
    return screen;
}

bool OnTheScreen(const Box& box) {
    return box.min.x >= EdgeSpare && box.min.y >= EdgeSpare &&
           box.max.x <= ViewerScreen::Width - EdgeSpare &&
           box.max.y <= ViewerScreen::Height - EdgeSpare;
}

/// How many of the labels already placed, and of all points, the choice covers or is covered by.
int Covers(const std::vector<ScreenFlag>& flags, const std::vector<Choice>& placed, std::size_t at,
           const Choice& choice) {
    const ScreenFlag& flag = flags[at];
    const Box title = flag.Title(choice);
    const Box line = flag.Line(choice);
    int covers = OnTheScreen(title) ? 0 : 1;
    for (std::size_t other = 0; other < flags.size(); ++other) {
        if (other == at) continue;
        if (title.Meets(flags[other].Dot())) ++covers;
        if (other >= placed.size()) continue;
        const Box otherTitle = flags[other].Title(placed[other]);
        if (title.Meets(otherTitle, Gap) || title.Meets(flags[other].Line(placed[other])) ||
            line.Meets(otherTitle) || flag.Dot().Meets(otherTitle))
            ++covers;
    }
    return covers;
}

/// Depth first, each flag's choices cheapest first: the first layout in which nothing covers.
bool Search(const std::vector<ScreenFlag>& flags, std::vector<Choice>& placed, int& budget) {
    if (placed.size() == flags.size()) return true;
    for (const Choice& choice : flags[placed.size()].choices) {
        if (--budget < 0) return false;
        if (Covers(flags, placed, placed.size(), choice) > 0) continue;
        placed.push_back(choice);
        if (Search(flags, placed, budget)) return true;
        placed.pop_back();
    }
    return false;
}

/// Each flag in turn takes the choice that covers the fewest of those before it.
std::vector<Choice> Fewest(const std::vector<ScreenFlag>& flags) {
    std::vector<Choice> placed;
    for (std::size_t at = 0; at < flags.size(); ++at) {
        const auto& choices = flags[at].choices;
        placed.push_back(*std::ranges::min_element(
            choices, {}, [&](const Choice& choice) { return Covers(flags, placed, at, choice); }));
    }
    return placed;
}

std::vector<Choice> ChoicesFor(const ScreenFlag& flag, const ViewSource* source) {
    const std::vector<float> lengths =
        source && source->length ? std::vector<float>{*source->length}
                                 : std::vector<float>(LengthsTried.begin(), LengthsTried.end());
    std::vector<Choice> choices;
    for (int direction = 0; direction < 4; ++direction) {
        if (source && source->direction && *source->direction != direction) continue;
        const bool inward = PointsLeft(direction) != flag.leftOfMiddle;
        for (const float length : lengths) {
            choices.push_back(
                {direction, length,
                 length + (PointsDown(direction) ? DownCost : 0) + (inward ? InwardCost : 0)});
        }
    }
    std::ranges::stable_sort(choices, {}, &Choice::cost);
    return choices;
}

}  // namespace

void LayOutViewerLabels(Scenes::ViewerPlan& viewer, const std::vector<Scenes::FlagPlan>& flags,
                        const std::vector<ExhibitTexts>& texts, const ViewerSource& source) {
    std::vector<ScreenFlag> onScreen;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::optional<Vec2> point = OnScreen(viewer, flags[i].anchor);
        if (!point) continue;
        const float letters = static_cast<float>(LongestLabel(texts, flags[i].id));
        onScreen.push_back(
            {.index = i,
             .point = *point,
             .width = letters * ViewerScreen::LetterWidth + ViewerScreen::TitleMargin});
    }
    if (onScreen.empty()) return;
    // Labels go away from the middle of the points, so that they spread out both ways.
    std::vector<float> across;
    for (const ScreenFlag& flag : onScreen) across.push_back(flag.point.x);
    std::ranges::sort(across);
    const float middle = across[across.size() / 2];
    for (ScreenFlag& flag : onScreen) {
        flag.leftOfMiddle = flag.point.x < middle;
        const auto given = std::ranges::find(source.flags, flags[flag.index].id,
                                             &std::pair<std::string, ViewSource>::first);
        const ViewSource* view = given == source.flags.end() ? nullptr : &given->second;
        flag.fixed = view && view->direction && view->length;
        flag.choices = ChoicesFor(flag, view);
    }
    // The author's labels first, as they stand whatever comes after them; then from the top down,
    // where the labels that rise from the highest points have the least room.
    std::ranges::stable_sort(onScreen, [](const ScreenFlag& a, const ScreenFlag& b) {
        if (a.fixed != b.fixed) return a.fixed;
        return a.point.y > b.point.y;
    });
    std::vector<Choice> placed;
    int budget = SearchLimit;
    if (!Search(onScreen, placed, budget)) placed = Fewest(onScreen);
    for (std::size_t i = 0; i < onScreen.size(); ++i) {
        Scenes::ViewerFlagPlan& flag = viewer.flags[onScreen[i].index];
        flag.direction = placed[i].direction;
        flag.length = placed[i].length;
    }
}

}  // namespace Cooker
