#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Modeller {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< sRGB with straight alpha, the top row first.

    /// As JPEG when the name ends in ".jpg", else as PNG. Throws std::runtime_error.
    void Save(const std::filesystem::path& file) const;
};

}  // namespace Modeller
