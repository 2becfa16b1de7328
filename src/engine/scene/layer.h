#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Engine {

/// One of up to 32 named groups of objects that cameras and casts choose among.
class Layer {
public:
    /// The layer "Default".
    constexpr Layer() = default;

    /// A name gets its layer the first time that it is used, and keeps it for the run.
    static Layer Named(std::string_view name);

    constexpr int Index() const { return index; }
    constexpr bool operator==(const Layer&) const = default;

private:
    std::uint8_t index = 0;
};

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits >> layer.Index() & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
