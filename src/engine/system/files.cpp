/*
 * Reads whole files, replaces them and builds paths under a folder. ReplaceFile sends the bytes
 * through WriteAll to a draft beside the target and renames it over the target last, so a failure
 * on the way leaves the target as it was. ReadFile reports failure by an empty result, ReplaceFile
 * by an exception.
 */
#include "engine/system/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/scene/world.h"

namespace Engine {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // An interrupted write (EINTR) is tried again with the same bytes; a short one drops what
        // went out and loops for the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) {
        // Told as any other failure to write the file is: its path, and why.
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) throw std::system_error(error, file.string());
    }
    // The draft shares the target's folder because rename cannot cross file systems. mkstemp fills
    // in the X's to make a unique name.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());

    constexpr mode_t ReadableByAll = 0644;
    // mkstemp gives access to the owner alone, hence fchmod. fsync precedes rename so that the new
    // name does not reach the disk ahead of its contents.
    const bool replaced = WriteAll(descriptor, bytes) && fchmod(descriptor, ReadableByAll) == 0 &&
                          fsync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
    // Kept now, since close and unlink may overwrite errno.
    const int error = errno;
    close(descriptor);
    if (replaced) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), file.string());
}

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder,
                                                std::string_view relative) {
    constexpr auto Absent = std::string_view::npos;
    // Joining an absolute path would discard `folder`, and a null byte would cut the path short in
    // a system call. Dots are sought as a substring, so "a..b" is refused too.
    if (relative.empty() || relative.front() == '/' || relative.find("..") != Absent ||
        relative.find('\0') != Absent) {
        return std::nullopt;
    }
    return folder / relative;
}

std::filesystem::path PersistentDataFolder() {
    const std::filesystem::path& folder = World::Current().Settings().dataFolder;
    // Whoever then fails to write there says so.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace Engine
