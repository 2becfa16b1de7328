#pragma once

#include "app/options.h"

namespace Orvanta {

/// The given one, else the one beside the program, else the one in its installed tree (in
/// ../share/orvanta/content from the program). Throws if it is missing.
std::filesystem::path ContentFolder(const Options& options);

/// The given one, or "orvanta" in the user's data folder.
std::filesystem::path DataFolder(const Options& options);

}  // namespace Orvanta
