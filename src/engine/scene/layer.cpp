/*
 * Gives layer names their numbers by position in a growing list, so entries are never removed or
 * reordered. "Default" holds 0, the index of a default Layer.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

Layer Layer::Named(std::string_view name) {
    constexpr std::size_t MostLayers = 32;
    static std::vector<std::string> names{"Default"};

    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        // The limit keeps every index within 0 to 31, the bits of a LayerMask.
        if (names.size() == MostLayers) throw std::length_error("more than 32 layers");
        found = names.emplace(names.end(), name);
    }
    Layer layer;
    layer.index = static_cast<std::uint8_t>(found - names.begin());
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).Index();
    return mask;
}

}  // namespace Engine
