#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cooker/core/kitchen.h"
#include "support/temporary_folder.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;

class MadeFiles : public ::testing::Test {
protected:
    /// Cooks one made file, whose maker writes `bytes`; gives whether the cook succeeded.
    bool Cook(const std::string& bytes) {
        Cooker::Kitchen kitchen{{.source = source.Path(), .out = out.Path(), .cache = cache.Path()},
                                log};
        kitchen.Add("sounds/chime", [&] {
            kitchen.Make("sounds/chime.mp3", Cooker::Digest{"chime"},
                         [&](const Cooker::Path& file) { std::ofstream{file} << bytes; });
        });
        return kitchen.Run();
    }

    TemporaryFolder source, out, cache;
    std::ostringstream log;
};

// A maker that left an empty file, as a program that could not write on a full disk does while
// ending as if it had, fails the cook, and nothing of it is kept: the next cook makes it again.
TEST_F(MadeFiles, AnEmptyMadeFileFailsTheCookAndIsNotKept) {
    EXPECT_FALSE(Cook(""));
    EXPECT_THAT(log.str(), HasSubstr("sounds/chime.mp3: nothing was made"));
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "sounds/chime.mp3"));

    EXPECT_TRUE(Cook("ding")) << log.str();
    std::ifstream made{out.Path() / "sounds/chime.mp3"};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(made), {}), "ding");
}

}  // namespace
}  // namespace Testing
