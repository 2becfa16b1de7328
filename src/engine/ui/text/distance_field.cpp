/*
 * Rasterises shapes into 8-bit distance fields, from line segments or from a distance function.
 * Around sizes the grid with a margin and Encode packs the distances in both cases. For outlines,
 * the segments first collect the nearest squared distance and the winding changes per pixel, and
 * one pass over the rows then joins the two into signed distances.
 */
#include "engine/ui/text/distance_field.h"

namespace Engine {
namespace {

using Segment = DistanceField::Segment;
constexpr float Reach = DistanceField::Spread;

uint8_t Encode(float distance) {
    // The edge gives 128, 4 pixels inside gives 191, and 8 or more saturate at 255 inside and 0
    // outside.
    return static_cast<uint8_t>(std::lround(Clamp01(0.5f - distance / (2 * Reach)) * 255));
}

DistanceField Around(Vec2 min, Vec2 max) {
    // Whole pixels plus the margin: a shape from 0 to 10 gets origin -8 and a size of 26.
    const Vec2 origin = glm::floor(min) - Reach;
    const glm::ivec2 size{glm::ceil(max) + Reach - origin};
    return {size.x, size.y, origin, std::vector<uint8_t>(static_cast<size_t>(size.x * size.y))};
}

/// Only pixels within reach of a segment can be nearest to it, which keeps a glyph cheap.
void MeasureNear(const Segment& segment, const DistanceField& field, std::span<float> squared) {
    const glm::ivec2 size{field.width, field.height};
    const auto first = glm::max(glm::ivec2{glm::min(segment.from, segment.to) - Reach}, 0);
    const auto last = glm::min(glm::ivec2{glm::max(segment.from, segment.to) + Reach}, size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            float& nearest = squared[y * size.x + x];
            nearest = std::min(nearest, SquaredDistance(Vec2{x, y}, segment));
        }
    }
}

/// Notes, in each row that the segment crosses, how the winding changes from there rightwards.
void MarkCrossings(const Segment& segment, int width, std::span<int> turns) {
    const auto [low, high] = std::minmax(segment.from.y, segment.to.y);
    const Vec2 along = segment.to - segment.from;
    // The range includes the lower end but not the upper, so a row through a vertex shared by two
    // rising segments counts once. A horizontal segment has no rows, which also keeps `along.y`
    // from being zero in the division.
    for (int y = static_cast<int>(std::ceil(low)); static_cast<float>(y) < high; ++y) {
        const float x =
            segment.from.x + (static_cast<float>(y) - segment.from.y) / along.y * along.x;
        // The change lands on the first pixel centre at or right of the crossing, and the margin
        // keeps that index within the row.
        turns[y * width + static_cast<int>(std::ceil(x))] += along.y > 0 ? 1 : -1;
    }
}

}  // namespace

DistanceField DistanceField::FromOutline(std::span<const Segment> outline) {
    if (outline.empty()) return {};
    Rect bounds{outline[0].from, outline[0].from};
    for (const Segment& segment : outline) {
        // Only end points are needed, since in a closed contour each start is another segment's
        // end.
        bounds = {glm::min(bounds.min, segment.to), glm::max(bounds.max, segment.to)};
    }
    DistanceField field = Around(bounds.min, bounds.max);

    // Pixels that no segment reaches keep this limit and so encode as fully inside or outside.
    std::vector<float> squared(field.pixels.size(), Reach * Reach);
    std::vector<int> turns(field.pixels.size());
    // Shifting by the first pixel's centre puts the centres on whole numbers, so the loops can use
    // indices as coordinates.
    const Vec2 firstCenter = field.origin + 0.5f;
    for (const Segment& segment : outline) {
        const Segment onGrid{segment.from - firstCenter, segment.to - firstCenter};
        MeasureNear(onGrid, field, squared);
        MarkCrossings(onGrid, field.width, turns);
    }

    int winding = 0;  // Closed contours bring it back to 0 by the end of each row.
    for (size_t i = 0; i < field.pixels.size(); ++i) {
        winding += turns[i];
        field.pixels[i] = Encode(std::sqrt(squared[i]) * (winding != 0 ? -1.0f : 1.0f));
    }
    return field;
}

DistanceField DistanceField::FromShape(const Shape& shape, int size) {
    DistanceField field = Around(Vec2{0}, Vec2{static_cast<float>(size)});
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            field.pixels[y * field.width + x] = Encode(shape(field.origin + Vec2{x, y} + 0.5f));
        }
    }
    return field;
}

}  // namespace Engine
