#pragma once

#include <vector>

#include "cooker/core/files.h"
#include "cooker/core/locales.h"

namespace Cooker {

/// An exhibit's or a room's folder among the sources.
struct ExhibitFolder {
    std::string label;
    bool room = false;
    Path path;

    /// exhibit.yaml or room.yaml.
    Path MainFile() const { return path / (room ? "room.yaml" : "exhibit.yaml"); }
};

/// Every folder in exhibits/ and then rooms/, each sorted.
std::vector<ExhibitFolder> ExhibitFolders(const Path& source);

/// The titles and the locations' names of every exhibit and room, for the string tables. An
/// exhibit with a mistake is left out, since its own cooking reports it and fails the run.
TextsByLocale ExhibitStrings(const Path& source);

}  // namespace Cooker
