#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Cooker {

/// A 128-bit fingerprint of everything that a cooked file depends on. The first part names the
/// step and its version: raise the version when the step's code changes what it makes.
///
///     Digest{"picture 1", svgText, width}
class Digest {
public:
    template <typename... Parts>
    explicit Digest(std::string_view step, const Parts&... parts) {
        Add(step);
        (Add(parts), ...);
    }

    Digest& Add(std::string_view bytes);

    /// Numbers, vectors, other digests: any plain value without padding or pointers.
    template <typename T>
        requires(std::is_trivially_copyable_v<T> && !std::is_convertible_v<T, std::string_view>)
    Digest& Add(const T& value) {
        return Add(std::string_view{reinterpret_cast<const char*>(&value), sizeof value});
    }

    std::string Hex() const;

private:
    void Absorb(std::uint64_t word);

    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

}  // namespace Cooker
