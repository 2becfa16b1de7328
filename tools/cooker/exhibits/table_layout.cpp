#include "cooker/exhibits/table_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "cooker/exhibits/label_layout.h"
#include "cooker/exhibits/place_in_model.h"
#include "cooker/exhibits/solid_rays.h"
#include "cooker/exhibits/swept_parts.h"

namespace Cooker {
namespace {

using Engine::Vec3;

/// Text heights tried for all the table's labels, in degrees from the visitor's eyes, largest
/// first; the first at which every label finds a clear place is taken.
constexpr std::array<float, 4> TextDegrees{1, 0.9f, 0.8f, 0.75f};
/// Rises and stand-offs of a label's foot, in metres of the table.
constexpr std::array<float, 8> Rises{0.03f, 0.06f, 0.1f, 0.15f, 0.2f, 0.3f, 0.45f, 0.6f};
constexpr std::array<float, 6> Outs{0, 0.05f, 0.1f, 0.2f, 0.3f, 0.45f};
/// Above the top by at least this, a label does not sink into the table.
constexpr float LowestFoot = 0.02f;
/// The gap between the top of the model and the label of the flag into the full-size scene.
constexpr float EnterLabelGap = 0.03f;
/// How far a sight line through a label is followed to see whether it meets the model, and how
/// far apart such lines are across the label, finer than a thin part such as a blade.
constexpr float SightReach = 4;
constexpr float SightSpacing = 0.008f;
/// A flag's anchor counts as in the surroundings when a surroundings mesh is the nearest
/// surface within this many metres of it, or when it lies outside the table's copy.
constexpr float SurfaceReach = 0.5f;
constexpr float BoundsMargin = 0.01f;
// What a fault of a place costs, worst first.
constexpr int BelowTop = 1000;
constexpr int OverModel = 100;
constexpr int OverOtherLabel = 30;
/// In front of the top's front edge, where the fascia with the menu stands.
constexpr int PastFrontEdge = 30;
constexpr int LineThroughModel = 5;

struct Fit {
    float scale = 1;
    Vec3 offset{0};
    Vec3 operator()(Vec3 point) const { return offset + scale * point; }
};

Fit FitOnTop(const Engine::Bounds& bounds) {
    using Table = GalleryTable;
    const Vec3 size = bounds.Size();
    float scale = std::numeric_limits<float>::max();
    const auto limit = [&](float extent, float room) {
        if (extent > 0) scale = std::min(scale, room / extent);
    };
    limit(size.x, Table::FootprintWidth);
    limit(size.z, Table::FootprintDepth);
    limit(size.y, Table::MostHeight);
    if (scale == std::numeric_limits<float>::max()) scale = 1;
    const Vec3 center = bounds.Center();
    return {scale, -scale * Vec3{center.x, bounds.min.y, center.z}};
}

bool OnSurroundings(const Modeller::RayScene& solids, Vec3 point) {
    std::optional<Modeller::RayScene::Hit> nearest;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const Vec3 direction = glm::normalize(Vec3(x, y, z));
                const auto hit = solids.Intersect(point, direction, 0, SurfaceReach);
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            }
        }
    }
    return nearest && solids.Meshes()[nearest->mesh].Has(Modeller::Surroundings);
}

/// Where the table's flag for `flag` is anchored in the model, or none when it stays off.
std::optional<Vec3> TableAnchor(const FlagSource& flag, const Modeller::Model& model,
                                const Engine::Bounds& tableBounds,
                                const Modeller::RayScene& solids) {
    if (!flag.at.node.empty()) {
        if (const Modeller::Node* own = model.Find("table_" + flag.at.node)) {
            return own->pose.position;
        }
    }
    const Vec3 anchor = PointIn(model, flag.at);
    const Engine::Bounds kept{tableBounds.min - BoundsMargin, tableBounds.max + BoundsMargin};
    if (!kept.Contains(anchor) || OnSurroundings(solids, anchor)) return std::nullopt;
    return anchor;
}

struct TableLabel {
    Scenes::FlagPlan* flag;
    std::size_t letters;
    std::optional<Vec3> fixed;
};

class TableLabels {
public:
    TableLabels(const Modeller::RayScene& placed, const Engine::Bounds& bounds)
        : model(placed), bounds(bounds) {}

    /// Lays out every label at `degrees`; gives the sum of their penalties.
    int LayOut(std::vector<TableLabel>& labels, const Scenes::FlagPlan& enter,
               std::size_t enterLetters, float degrees) {
        boxes.clear();
        boxes.push_back(Box(enter.label, enterLetters, true, degrees));
        int total = 0;
        for (TableLabel& label : labels) {
            const bool icon = !label.flag->sceneName.empty() || !label.flag->modelName.empty();
            if (label.fixed) {
                label.flag->label = *label.fixed;
            } else {
                label.flag->label = LeastPenalty(Places(label.flag->anchor), [&](Vec3 foot) {
                    return Penalty(label.flag->anchor, Box(foot, label.letters, icon, degrees));
                });
                total += Penalty(label.flag->anchor,
                                 Box(label.flag->label, label.letters, icon, degrees));
            }
            label.flag->textSize = TextSize(label.flag->label, degrees);
            boxes.push_back(Box(label.flag->label, label.letters, icon, degrees));
        }
        return total;
    }

    static float TextSize(Vec3 foot, float degrees) {
        return glm::distance(foot, GalleryTable::Eyes) * std::tan(Engine::Radians(degrees));
    }

private:
    static LabelBox Box(Vec3 foot, std::size_t letters, bool icon, float degrees) {
        return LabelFacing(foot, GalleryTable::Eyes,
                           SizeOfLabel(letters, icon, TextSize(foot, degrees)));
    }

    std::vector<Vec3> Places(Vec3 anchor) const {
        std::vector<float> rises{Rises.begin(), Rises.end()};
        // Over the top of the model, which leaves every other way clear.
        for (const float gap : {EnterLabelGap, 3 * EnterLabelGap})
            rises.push_back(bounds.max.y - anchor.y + gap);
        const Vec3 outward = Horizontal(anchor, {0, 0, -1});
        return StandOffs(anchor, outward, rises, Outs);
    }

    int Penalty(Vec3 anchor, const LabelBox& box) const {
        if (box.foot.y < LowestFoot) return BelowTop;
        int penalty = 0;
        if (std::ranges::any_of(box.Corners(),
                                [](Vec3 corner) { return corner.z < -GalleryTable::TopDepth / 2; }))
            penalty += PastFrontEdge;
        const auto count = [](float extent) {
            return std::max(3, static_cast<int>(std::ceil(extent / SightSpacing)) + 1);
        };
        for (const Vec3 sample : box.Samples(count(box.width), count(box.height))) {
            const Vec3 sight = glm::normalize(sample - GalleryTable::Eyes);
            if (model.Occluded(GalleryTable::Eyes, sight, 0, SightReach)) {
                penalty += OverModel;
                break;
            }
        }
        if (Blocked(model, box.foot, anchor, BoundsMargin)) penalty += LineThroughModel;
        for (const LabelBox& other : boxes) {
            if (Overlap(GalleryTable::Eyes, box, other)) penalty += OverOtherLabel;
        }
        return penalty;
    }

    const Modeller::RayScene& model;
    Engine::Bounds bounds;
    std::vector<LabelBox> boxes;
};

std::size_t EnterLetters(const MuseumIndex& museum) {
    std::size_t letters = 0;
    for (const auto& [locale, label] : museum.enterLabel)
        letters = std::max(letters, Letters(label));
    return letters;
}

}  // namespace

void LayOutTable(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                 const std::vector<ExhibitTexts>& texts, const MuseumIndex& museum,
                 const Modeller::Model& model, const Modeller::RayScene& solids) {
    const Modeller::Model copy = model.Without(Modeller::Surroundings | Modeller::Detail);
    const Engine::Bounds copyBounds = copy.Extent();
    if (copyBounds.Empty()) {
        throw Mistake{exhibit.place, fmt::format("the model of '{}' is all surroundings and "
                                                 "detail, and leaves nothing for the table",
                                                 exhibit.label)};
    }
    const Fit fit = FitOnTop(copyBounds);
    plan.table.scale = fit.scale;
    plan.table.offset = fit.offset;
    plan.table.bounds = {fit(copyBounds.min), fit(copyBounds.max)};

    // The outline holds the table's flags in the order of the file, and the one into the
    // full-size scene last.
    std::vector<Scenes::FlagPlan> flags;
    std::vector<std::optional<Vec3>> fixedLabels;
    auto outlined = plan.table.flags.begin();
    for (const FlagSource& flag : exhibit.flags) {
        if (!flag.OnTable()) continue;
        Scenes::FlagPlan& tableFlag = *outlined++;
        const auto anchor = TableAnchor(flag, model, copyBounds, solids);
        if (!anchor) continue;
        tableFlag.anchor = fit(*anchor);
        flags.push_back(std::move(tableFlag));
        fixedLabels.push_back(flag.tableLabel);
    }
    Scenes::FlagPlan enter = std::move(*outlined);
    const Engine::Bounds& placed = plan.table.bounds;
    enter.anchor = {placed.Center().x, placed.max.y, placed.min.z};
    enter.label = enter.anchor + Vec3{0, EnterLabelGap, 0};

    std::vector<TableLabel> labels;
    for (std::size_t i = 0; i < flags.size(); ++i)
        labels.push_back({&flags[i], LongestLabel(texts, flags[i].id), fixedLabels[i]});
    // What the model sweeps through as it moves is as much in the way as the model itself.
    const Modeller::RayScene placedModel{
        WithSweptParts(copy, plan.motions).Scaled(fit.scale).At(fit.offset).meshes};
    TableLabels layout{placedModel, placed};
    const std::size_t enterLetters = EnterLetters(museum);
    // The largest text at which all fit, or else the one at which the fewest faults remain.
    float chosen = TextDegrees.front();
    int fewest = std::numeric_limits<int>::max();
    for (const float degrees : TextDegrees) {
        const int faults = layout.LayOut(labels, enter, enterLetters, degrees);
        if (faults < fewest) {
            fewest = faults;
            chosen = degrees;
        }
        if (faults == 0) break;
    }
    layout.LayOut(labels, enter, enterLetters, chosen);
    enter.textSize = TableLabels::TextSize(enter.label, chosen);
    flags.push_back(std::move(enter));
    plan.table.flags = std::move(flags);
}

}  // namespace Cooker
