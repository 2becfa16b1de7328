#include "scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Bench {

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the Xs in place, so the pattern must be a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without a filesystem_error leaving the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Bench
