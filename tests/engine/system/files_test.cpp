/*
 * Checks file reading, replacement and path limits, the first two in a temporary folder. Reading
 * answers `nullopt` for what is not a regular file, replacing throws when it fails, and
 * `PathInside` answers `nullopt` for a path that leaves its folder.
 */
#include "engine/system/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace Testing {
namespace {

using namespace Engine;

TEST(Files, ReadGivesTheBytesOfRegularFilesOnly) {
    const TemporaryFolder folder;
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after 3 of the 9 bytes.
    const std::string bytes("one\0two\r\n", 9);
    EXPECT_EQ(ReadFile(folder.Write("file.bin", bytes)), bytes);
    EXPECT_EQ(ReadFile(folder.Write("empty", "")), "");
    EXPECT_EQ(ReadFile(folder.Path() / "absent"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
}

TEST(Files, ReplacingMakesTheFolderAndLeavesOnlyTheOldOrTheNewFile) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "made" / "on demand.json";
    ReplaceFile(file, "old");
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // Something that a file cannot replace stands in the way: the draft is written, the last
    // step fails, and what stood there stands still.
    const auto blocked = folder.Path() / "blocked";
    folder.Write("blocked/keep", "kept");
    EXPECT_THROW(ReplaceFile(blocked, "new"), std::system_error);
    EXPECT_EQ(ReadFile(blocked / "keep"), "kept");
    // The two entries are `made` and `blocked`; a leftover draft would be a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
        << "no draft is left behind";
}

TEST(Files, PathsInsideAFolderStayInsideIt) {
    const std::filesystem::path folder = "/content";
    EXPECT_EQ(PathInside(folder, "scenes/en/gallery_room"), folder / "scenes/en/gallery_room");
    EXPECT_EQ(PathInside(folder, "file.name.txt"), folder / "file.name.txt");
    using namespace std::string_view_literals;
    // `sv` keeps the zero byte in the last entry, which would otherwise read as a plain "a". The
    // empty path and `a/..` are refused too, as they name the folder itself and nothing inside it.
    for (const std::string_view outside :
         {""sv, "/etc/passwd"sv, ".."sv, "../x"sv, "a/../../x"sv, "a/.."sv, "a\0b"sv}) {
        EXPECT_EQ(PathInside(folder, outside), std::nullopt) << outside;
    }
}

}  // namespace
}  // namespace Testing
