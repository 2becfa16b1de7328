#pragma once

#include <string>

namespace Viewer {

/// What one subtitle clip says: the key of its line in the scene's subtitle table.
struct SubtitlesBehaviour {
    std::string localizationKey;
};

}  // namespace Viewer
