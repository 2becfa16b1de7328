/*
 * Checks that preferences pass from one run to the next through preferences.json, and what happens
 * when that file is damaged, cannot be written or has no folder to live in. Each Run makes a new
 * World on the fixture's temporary folder, so a value that a later Run finds must have come from
 * the disk. The first Run's scope closes before the next one opens, as it would with two runs of a
 * program. Problems are read from the Run's own log capture.
 */
#include "engine/system/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoredPreferences : public testing::Test {
protected:
    /// A run of the program on this data folder: a world, and its preferences.
    struct Run {
        explicit Run(const std::filesystem::path& folder) : world({.dataFolder = folder}) {}
        // Members are built in this order. The log must listen before the world is made, to hear
        // complaints about loading, and the world must exist before Use looks up the preferences.
        LogCapture log;
        World world;
        Preferences& preferences = Use<Preferences>();
    };

    std::filesystem::path File() const { return data.Path() / "preferences.json"; }

    // Tells whether the name still belongs to the same file: writing in place keeps the inode,
    // while renaming another file over it changes it. Gives 0 when stat fails, as for a missing
    // file.
    ino_t Inode() const {
        struct stat status {};
        return stat(File().c_str(), &status) == 0 ? status.st_ino : 0;
    }

    // Names come in whatever order the directory gives them, so a comparison of several must
    // ignore order. Folders are not entered.
    std::vector<std::string> Folder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TemporaryFolder data;
};

TEST_F(StoredPreferences, OutliveTheRunAndAreReplacedWholeAtEveryChange) {
    {
        Run run(data.Path());
        EXPECT_EQ(run.preferences.GetInt("ov_vr_first_tutorial_played", -1), -1);
        run.preferences.SetInt("ov_vr_first_tutorial_played", 1);
        run.preferences.SetInt("volume", 7);
        // Taken after a first save, so that there is a file to compare with. The old file still
        // holds its inode while its replacement is written beside it, so the two numbers must
        // differ.
        const ino_t first = Inode();
        run.preferences.SetInt("volume", 8);
        EXPECT_NE(Inode(), first) << "a new file took the old one's name";
        run.preferences.DeleteKey("volume");
        // Removing a key that does not exist must do no harm to the others.
        run.preferences.DeleteKey("never set");
    }
    // A run killed while it wrote its draft leaves that draft beside the file.
    data.Write("preferences.json.Ab12Cd", "{\"ov_vr_first_tut");

    Run next(data.Path());
    EXPECT_EQ(next.preferences.GetInt("ov_vr_first_tutorial_played"), 1);
    // The deleted key is gone from the disk too, so the fallback 5 comes back rather than the 8
    // stored earlier.
    EXPECT_EQ(next.preferences.GetInt("volume", 5), 5);
    EXPECT_THAT(next.log.problems, IsEmpty());
    next.preferences.SetInt("volume", 9);
    EXPECT_THAT(Folder(),
                testing::UnorderedElementsAre("preferences.json", "preferences.json.Ab12Cd"))
        << "no draft of its own is left";
}

TEST_F(StoredPreferences, ADamagedFileReadsAsEmptyAndIsMendedByTheNextChange) {
    // Besides broken JSON, the list has valid JSON of the wrong shape and values that are no int.
    // 3000000000, for one, is a whole number but lies above the int limit of 2147483647.
    for (const char* damaged :
         {"", "{", "[1, 2]", "null", "7", R"({"key": "text"})", R"({"key": 1.5})",
          R"({"key": 1e300})", R"({"key": 3000000000})", R"({"key": 18446744073709551615})",
          R"({"key": -3000000000})", "\xFF\xFE{}", R"({"key": {"deep": 1}})"}) {
        SCOPED_TRACE(damaged);
        data.Write("preferences.json", damaged);
        {
            Run run(data.Path());
            EXPECT_EQ(run.preferences.GetInt("key", 42), 42);
            // One matcher in ElementsAre also demands exactly one report.
            EXPECT_THAT(run.log.problems, ElementsAre(HasSubstr("damaged and reads as empty")));
            // Changing another key writes the whole file anew, which is why the next run has
            // nothing to complain about.
            run.preferences.SetInt("other", 1);
        }
        Run after(data.Path());
        EXPECT_EQ(after.preferences.GetInt("other"), 1);
        EXPECT_THAT(after.log.problems, IsEmpty());
    }
}

TEST_F(StoredPreferences, AFileThatCannotBeWrittenLeavesTheValueForTheRunAndSaysSoOnce) {
    // Makes preferences.json a folder with something in it, so that no file can be renamed over
    // that name.
    data.Write("preferences.json/in the way", "");
    Run run(data.Path());
    run.preferences.SetInt("volume", 3);
    // This save fails as well, yet the log below holds a single report.
    run.preferences.SetInt("tutorial", 1);
    EXPECT_EQ(run.preferences.GetInt("volume"), 3);
    EXPECT_THAT(run.log.problems, ElementsAre(HasSubstr("could not be saved")));
    EXPECT_THAT(Folder(), ElementsAre("preferences.json")) << "its draft is gone";
}

TEST(Preferences, AWorldWithoutADataFolderKeepsThemForTheRun) {
    LogCapture log;
    World world;
    Use<Preferences>().SetInt("volume", 3);
    EXPECT_EQ(Use<Preferences>().GetInt("volume"), 3);
    EXPECT_THAT(log.problems, IsEmpty());
}

}  // namespace
}  // namespace Testing
