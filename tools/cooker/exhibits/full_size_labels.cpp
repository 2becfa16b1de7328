#include "cooker/exhibits/full_size_labels.h"

#include <algorithm>
#include <cmath>

#include "cooker/exhibits/label_layout.h"
#include "cooker/exhibits/place_in_model.h"
#include "cooker/exhibits/solid_rays.h"

namespace Cooker {
namespace {

using Engine::Vec3;

/// The height of text, in degrees, as read from the location that a label is sized for.
constexpr float TextDegrees = 1;
/// The farthest location counts as no farther than this many times the nearest.
constexpr float FarthestShare = 2;
/// An anchor lies on a surface, which must not hide it: so much of a sight line is spared.
constexpr float AnchorSpare = 0.1f;
/// Rises and stand-offs of a label's foot, in label heights.
constexpr std::array<float, 5> Rises{0.5f, 1, 2, 3, 5};
constexpr std::array<float, 3> Outs{0.5f, 1.5f, 3};
// What a fault of a place costs, worst first.
constexpr int InSolid = 100;
constexpr int OverOtherLabel = 30;
constexpr int LineThroughSolid = 5;
constexpr int HiddenFromLocation = 10;

struct Reader {
    Vec3 eye;
    float distance;
};

/// The locations that a flag's label is for, nearest first, and the one that it is sized for.
struct Readers {
    std::vector<Reader> all;
    Reader sizing;
};

Readers ReadersOf(const Scenes::ExhibitPlan& plan, const FlagSource& flag, Vec3 anchor,
                  const Modeller::RayScene& solids) {
    const auto reader = [&](const Scenes::LocationPlan& location) {
        return Reader{location.view.eye, glm::distance(location.view.eye, anchor)};
    };
    if (!flag.from.empty()) {
        const Reader chosen =
            reader(*std::ranges::find(plan.locations, flag.from, &Scenes::LocationPlan::id));
        return {{chosen}, chosen};
    }
    Readers readers;
    for (const Scenes::LocationPlan& location : plan.locations) {
        if (!Blocked(solids, location.view.eye, anchor, AnchorSpare))
            readers.all.push_back(reader(location));
    }
    // An anchor that no location sees is still labelled for them all.
    if (readers.all.empty())
        std::ranges::transform(plan.locations, std::back_inserter(readers.all), reader);
    std::ranges::stable_sort(readers.all, {}, &Reader::distance);
    const Reader& farthest = readers.all.back();
    readers.sizing = {farthest.eye,
                      std::min(farthest.distance, FarthestShare * readers.all.front().distance)};
    return readers;
}

class FullSizeLayout {
public:
    FullSizeLayout(const Modeller::RayScene& solids, Vec3 middle)
        : solids(solids), middle(middle) {}

    Vec3 Place(Vec3 anchor, const Readers& readers, LabelSize size) const {
        Vec3 toward{0};
        for (const Reader& reader : readers.all) toward += glm::normalize(reader.eye - anchor);
        const Vec3 outward = Horizontal(toward, Horizontal(anchor - middle, {0, 0, -1}));
        std::vector<float> rises;
        std::vector<float> outs;
        for (const float rise : Rises) rises.push_back(rise * size.height);
        for (const float out : Outs) outs.push_back(out * size.height);
        return LeastPenalty(StandOffs(anchor, outward, rises, outs), [&](Vec3 foot) {
            return Penalty(anchor, LabelFacing(foot, readers.sizing.eye, size), readers);
        });
    }

    void Keep(const LabelBox& box, const Readers& readers) {
        for (const Reader& reader : readers.all) placed.push_back({reader.eye, box});
    }

private:
    int Penalty(Vec3 anchor, const LabelBox& box, const Readers& readers) const {
        int penalty = 0;
        const auto corners = box.Corners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (Blocked(solids, corners[i], corners[(i + 1) % corners.size()])) penalty += InSolid;
        }
        if (Blocked(solids, corners[0], corners[2]) || Blocked(solids, corners[1], corners[3]))
            penalty += InSolid;
        if (Blocked(solids, box.foot, anchor, AnchorSpare)) penalty += LineThroughSolid;
        // Hidden in part is hidden: the middle and every corner must be in sight.
        for (const Reader& reader : readers.all) {
            const bool hidden = Blocked(solids, reader.eye, box.Center()) ||
                                std::ranges::any_of(corners, [&](Vec3 corner) {
                                    return Blocked(solids, reader.eye, corner);
                                });
            if (hidden) penalty += HiddenFromLocation;
        }
        for (const auto& [eye, other] : placed) {
            const bool seenHere = std::ranges::any_of(
                readers.all, [&](const Reader& reader) { return reader.eye == eye; });
            if (seenHere && Overlap(eye, box, other)) penalty += OverOtherLabel;
        }
        return penalty;
    }

    struct Seen {
        Vec3 eye;
        LabelBox box;
    };

    const Modeller::RayScene& solids;
    Vec3 middle;
    std::vector<Seen> placed;
};

}  // namespace

void PlaceFullSizeLabels(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                         const std::vector<ExhibitTexts>& texts, const Modeller::Model& model,
                         const Modeller::RayScene& solids) {
    FullSizeLayout layout{solids, plan.bounds.Center()};
    auto planned = plan.flags.begin();
    for (const FlagSource& flag : exhibit.flags) {
        if (!flag.AtFullSize()) continue;
        Scenes::FlagPlan& flagPlan = *planned++;
        const Readers readers = ReadersOf(plan, flag, flagPlan.anchor, solids);
        flagPlan.textSize = readers.sizing.distance * std::tan(Engine::Radians(TextDegrees));
        const LabelSize size = SizeOfLabel(LongestLabel(texts, flag.id),
                                           !flagPlan.sceneName.empty(), flagPlan.textSize);
        flagPlan.label =
            flag.label ? PointIn(model, *flag.label) : layout.Place(flagPlan.anchor, readers, size);
        layout.Keep(LabelFacing(flagPlan.label, readers.sizing.eye, size), readers);
    }
}

}  // namespace Cooker
