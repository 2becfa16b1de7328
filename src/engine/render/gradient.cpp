/*
 * Sorts colour keys and opacity keys into two separate fixed arrays, then blends each kind on its
 * own when evaluated. The binary search in `Blend` relies on the order that construction
 * establishes.
 */
#include "engine/render/gradient.h"

#include <stdexcept>

namespace Engine {
namespace {

// An insertion sort, because it keeps equal times in their order without allocating.
template <typename Key>
std::size_t StoreSorted(std::span<const Key> keys, std::array<Key, Gradient::MostKeys>& stored) {
    if (keys.empty() || keys.size() > stored.size())
        throw std::invalid_argument{"A gradient takes one to eight keys of each kind"};
    auto end = stored.begin();
    for (const Key& key : keys) {
        // The place found is after any equal times, so of the times 0.5, 0, 0.5 the third key ends
        // up last.
        const auto place = std::ranges::upper_bound(stored.begin(), end, key.time, {}, &Key::time);
        std::move_backward(place, end, end + 1);
        *place = key;
        ++end;
    }
    return keys.size();
}

template <typename Key, typename Value>
Value Blend(std::span<const Key> keys, Value Key::*value, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().*value;
    if (next == keys.end()) return keys.back().*value;
    const Key &from = *(next - 1), &to = *next;
    // `to` is strictly later than `time` and `from` is not, so the divisor is above 0 even where
    // keys share a time; such keys make a hard step. Between keys at 0 and 0.5, time 0.25 gives a
    // weight of 0.5.
    return Lerp(from.*value, to.*value, (time - from.time) / (to.time - from.time));
}

}  // namespace

Gradient::Gradient(Color start, Color end)
    : colorKeys{{{start, 0}, {end, 1}}}, alphaKeys{{{start.a, 0}, {end.a, 1}}} {}

Gradient::Gradient(std::span<const GradientColorKey> colors,
                   std::span<const GradientAlphaKey> alphas) {
    colorCount = StoreSorted(colors, colorKeys);
    alphaCount = StoreSorted(alphas, alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    return Blend(ColorKeys(), &GradientColorKey::color, time)
        .WithAlpha(Blend(AlphaKeys(), &GradientAlphaKey::alpha, time));
}

}  // namespace Engine
