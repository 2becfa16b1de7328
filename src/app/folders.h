#pragma once

#include "app/options.h"

namespace Orvanta {

/// The given one, or the one beside the program or in its installed tree. Throws if it is missing.
std::filesystem::path ContentFolder(const Options& options);

/// The given one, or "orvanta" in the user's data folder.
std::filesystem::path DataFolder(const Options& options);

}  // namespace Orvanta
