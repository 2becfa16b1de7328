#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Cooker {

using Path = std::filesystem::path;

/// Throws when the file cannot be read.
std::string ReadFile(const Path& file);

/// Makes the folders on the way. A reader sees the old file or the new one, never half of one.
void WriteFile(const Path& file, std::string_view bytes);

/// A name beside `path` that no other thread or process uses.
Path ScratchNameBeside(const Path& path);

/// Changes whenever the file does; empty when there is no such file.
std::string ChangeStamp(const Path& file);

/// Every file below `folder`, sorted; only those with `extension` (".svg") when it is given.
/// A missing folder has none.
std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

/// The names of the folders directly in `folder`, sorted.
std::vector<std::string> FolderNames(const Path& folder);

}  // namespace Cooker
