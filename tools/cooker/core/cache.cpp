#include "cooker/core/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace Cooker {
namespace {

namespace fs = std::filesystem;

/// Holds a lock that the system lets go of even when the cooker is killed.
class FileLock {
public:
    explicit FileLock(const Path& file)
        : descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file);
        flock(descriptor, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(descriptor); }

private:
    int descriptor;
};

}  // namespace

// Absolute, so that no path handed to another program can be taken for an option.
Cache::Cache(Path folder) : folder(fs::absolute(folder)) {}

Path Cache::Entry(const Digest& key, const Maker& fill) const {
    Path entry = folder / key.Hex();
    if (fs::exists(entry)) return entry;

    fs::create_directories(folder);
    const Path lockFile = entry.string() + ".lock";
    const FileLock lock{lockFile};
    if (!fs::exists(entry)) {
        const Path scratch = ScratchNameBeside(entry);
        fs::create_directory(scratch);
        try {
            fill(scratch);
        } catch (...) {
            fs::remove_all(scratch);
            throw;
        }
        fs::rename(scratch, entry);
    }
    fs::remove(lockFile);
    return entry;
}

}  // namespace Cooker
