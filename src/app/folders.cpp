/*
 * Works out where the program reads its content and keeps its data. A folder given in the options
 * wins over the usual places; only the content folder must already exist.
 */
#include "app/folders.h"

#include <cstdlib>

namespace Orvanta {

namespace fs = std::filesystem;

fs::path ContentFolder(const Options& options) {
    fs::path folder = options.contentFolder;
    if (folder.empty()) {
        // For /opt/x/bin/orvanta this tries /opt/x/bin/content, then /opt/x/share/orvanta/content.
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        // A build's own cooking comes first, so that a tree installed above it never shadows it.
        const fs::path beside = programFolder / "content";
        folder = fs::is_directory(beside) ? beside
                                          : programFolder.parent_path() / "share/orvanta/content";
    }
    if (!fs::is_directory(folder)) {
        throw std::runtime_error("there is no content folder at " + folder.string());
    }
    return fs::absolute(folder);
}

fs::path DataFolder(const Options& options) {
    if (!options.dataFolder.empty()) return fs::absolute(options.dataFolder);
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME, and without HOME the
    // temporary folder serves.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "orvanta";
    const char* home = std::getenv("HOME");
    return (home ? fs::path(home) / ".local/share" : fs::temp_directory_path()) / "orvanta";
}

}  // namespace Orvanta
