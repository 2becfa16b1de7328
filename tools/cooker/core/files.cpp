/*
 * Reads, replaces, stamps and lists files. Writing goes through a scratch file that is renamed
 * over the target, and both listings are sorted because the file system promises no order.
 */
#include "cooker/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include <fmt/core.h>

namespace Cooker {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream{file, std::ios::binary};
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read all of " + file.string());
    }
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Being in the same folder, the scratch file is on the same file system, which the rename
    // needs to swap it in as one step.
    const Path scratch = ScratchNameBeside(file);
    std::ofstream stream{scratch, std::ios::binary};
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only now; the check must come after.
    stream.close();
    if (!stream) {
        fs::remove(scratch);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(scratch, file);
}

Path ScratchNameBeside(const Path& path) {
    static std::atomic<unsigned> count;
    // The process id tells cookers apart and the counter tells threads apart: "a.mp3" may give
    // "a.mp3.412-0.part".
    return fmt::format("{}.{}-{}.part", path.string(), getpid(), count++);
}

std::string ChangeStamp(const Path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    // The inode is included because a file replaced by renaming gets a new one, even at equal size
    // and time.
    return fmt::format("{}-{}-{}.{}", status.st_ino, status.st_size, status.st_mtim.tv_sec,
                       status.st_mtim.tv_nsec);
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const Path& file = entry.path();
        // Skips hidden files, though not visible files inside hidden folders.
        if (!entry.is_regular_file() || file.filename().native().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> FolderNames(const Path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator{folder}) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Cooker
