#pragma once

#include <array>
#include <functional>
#include <span>

#include "cooker/exhibits/exhibit_texts.h"
#include "modeller/picture/ray_scene.h"

namespace Cooker {

/// A flag's label as it stands: the middle of its lower edge at `foot`, `width` along `right` and
/// `height` along `up`, both unit length. A label turns toward whoever reads it.
struct LabelBox {
    Engine::Vec3 foot{0};
    Engine::Vec3 right{1, 0, 0};
    Engine::Vec3 up{0, 1, 0};
    float width = 0;
    float height = 0;

    Engine::Vec3 Center() const { return foot + up * (height / 2); }
    /// Lower left, lower right, upper right, upper left.
    std::array<Engine::Vec3, 4> Corners() const;
    /// A grid of points over the box, its corners included.
    std::vector<Engine::Vec3> Samples(int across, int high) const;
};

/// The size of a label of a flag whose longest text has `letters` letters, in metres.
struct LabelSize {
    float width = 0;
    float height = 0;
};
LabelSize SizeOfLabel(std::size_t letters, bool icon, float textSize);

/// The box of a label at `foot`, turned toward `eye`.
LabelBox LabelFacing(Engine::Vec3 foot, Engine::Vec3 eye, LabelSize size);

/// Whether two labels cover each other as seen from `eye`, or come closer than a small gap.
bool Overlap(Engine::Vec3 eye, const LabelBox& a, const LabelBox& b);

/// The letters of a flag's longest label over the locales.
std::size_t LongestLabel(const std::vector<ExhibitTexts>& texts, const std::string& flag);
/// The letters (code points) of UTF-8 text.
std::size_t Letters(std::string_view text);

/// Places for a label's foot off `anchor`: raised by each of `rises` and moved out by each of
/// `outs` (metres), along `outward` (horizontal, unit length) and turned from it to either side,
/// the nearest and straightest first.
std::vector<Engine::Vec3> StandOffs(Engine::Vec3 anchor, Engine::Vec3 outward,
                                    std::span<const float> rises, std::span<const float> outs);

/// The first of `feet` with the lowest penalty; a penalty of 0 ends the search.
Engine::Vec3 LeastPenalty(const std::vector<Engine::Vec3>& feet,
                          const std::function<int(Engine::Vec3)>& penalty);

/// A horizontal unit direction along `direction`, or `fallback` when it is upright or nil.
Engine::Vec3 Horizontal(Engine::Vec3 direction, Engine::Vec3 fallback);

}  // namespace Cooker
