#pragma once

#include <filesystem>

namespace Bench {

/// A new empty folder under the system's temporary one, removed with its contents, so that a
/// measurement never touches the user's data.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Bench
