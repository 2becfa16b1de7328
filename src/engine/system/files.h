#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A regular file's bytes; none if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, making its folder if need be, so that a kill leaves the old one or
/// the new one. Throws `std::system_error`, and then the old one stands.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// `folder` joined with `relative`; none if that is empty, absolute or holds "..".
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder,
                                                std::string_view relative);

/// The current world's persistent data folder, made now if it can be.
std::filesystem::path PersistentDataFolder();

}  // namespace Engine
