/*
 * Checks the logger that copies log messages to a text file in the data folder. Some tests call
 * its handler directly and others write to the engine log, which the logger listens to. They read
 * the file back to check the format, the switches for message types, appending to a file that
 * exists, and what happens when writing fails.
 */
#include "game/devel/app_logger.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/system/files.h"
#include "support/world_test.h"

namespace Game {
namespace {

using Engine::LogType;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class AppLoggerTest : public Testing::WorldTest {
protected:
    std::string Written(const AppLogger& logger) {
        // The placeholder text makes a file that was never created show up plainly in a failed
        // comparison.
        return Engine::ReadFile(logger.logFilePath).value_or("<no file>");
    }
};

TEST_F(AppLoggerTest, WritesEachSwitchedOnMessageWithItsTraceWhereTheTypeCarriesOne) {
    auto& logger = Spawn<AppLogger>();
    logger.log = false;
    EXPECT_EQ(std::filesystem::path{logger.logFilePath}.parent_path(), data.Path());
    EXPECT_THAT(std::filesystem::path{logger.logFilePath}.filename().string(),
                MatchesRegex(R"(log_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\.txt)"));

    // The trace given with a warning is left out. An error gets the trace heading even when its
    // trace is empty, which leaves a blank line, and an exception gets the heading and its trace.
    logger.HandleLog("Turbine spun up", "trace one", LogType::Warning);
    logger.HandleLog("Boiler burst", "", LogType::Error);
    logger.HandleLog("Gauge read", "trace two", LogType::Exception);
    logger.HandleLog("Quiet note", "", LogType::Log);

    const std::string stamp = R"([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2})";
    // The pattern has to match the whole file, so a stray line such as "Quiet note" would fail the
    // test.
    EXPECT_TRUE(std::regex_match(
        Written(logger),
        std::regex{stamp + R"( \[Warning\] Turbine spun up\n)" +                          //
                   stamp + R"( \[Error\] Boiler burst\n)" + R"(---> Stack Trace:\n\n)" +  //
                   stamp + R"( \[Exception\] Gauge read\n)" + R"(---> Stack Trace:\ntrace two\n)"}))
        << Written(logger);
}

TEST_F(AppLoggerTest, HearsTheEngineLogButNotItsOwnAnnouncement) {
    auto& logger = Spawn<AppLogger>();
    EXPECT_THAT(log.lines, ::testing::Contains("App Logger Output File: " + logger.logFilePath));
    Engine::Log::Warning("Pressure low");
    EXPECT_THAT(Written(logger), HasSubstr("[Warning] Pressure low\n"));
    EXPECT_THAT(Written(logger), ::testing::Not(HasSubstr("Output File")));
}

TEST_F(AppLoggerTest, TypeSwitchesAndValuesOutsideTheFive) {
    auto& logger = Spawn<AppLogger>();
    logger.assert = false;
    EXPECT_FALSE(logger.IsLogTypeEnabled(LogType::Assert));
    EXPECT_TRUE(logger.IsLogTypeEnabled(LogType::Exception));
    // Numbers just past either end of the types count as switched off, instead of reading a switch
    // that does not exist.
    EXPECT_FALSE(logger.IsLogTypeEnabled(static_cast<LogType>(5)));
    EXPECT_FALSE(logger.IsLogTypeEnabled(static_cast<LogType>(-1)));
    // A type without a name is written as its number, and its trace is left out.
    EXPECT_THAT(AppLogger::FormatLogMessage("Odd", "trace", static_cast<LogType>(7)),
                ::testing::EndsWith(" [7] Odd"));
}

TEST_F(AppLoggerTest, AppendsToAFileOfTheSameNameFromEarlierInTheSameSecond) {
    // The name is the second of creation; try again if the clock ticks over in between.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The name is taken before the logger exists, so the file can be filled first. If the
        // second changes in between, the logger has another name and the loop starts over with a
        // fresh guess.
        const std::string expected = AppLogger::GenerateLogFilename();
        std::ofstream{data.Path() / expected} << "earlier entry\n";
        auto& logger = Engine::CreateObject("AppLogger").AddComponent<AppLogger>();
        if (std::filesystem::path{logger.logFilePath}.filename() != expected) continue;
        Engine::Log::Warning("later entry");
        EXPECT_THAT(Written(logger), MatchesRegex("earlier entry\n.*later entry\n"));
        return;
    }
    FAIL() << "the clock kept ticking over";
}

TEST_F(AppLoggerTest, AFileThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
    auto& logger = Spawn<AppLogger>();
    logger.logFilePath = (data.Path() / "no such folder" / "log.txt").string();
    // Cleared so that the list below holds just what the loop causes.
    log.problems.clear();
    for (int i = 0; i < 3; ++i) Engine::Log::Error("Boiler burst {}", i);
    // The report follows the first message whose write fails. The later two fail as well but add
    // no report, so three messages give four lines.
    EXPECT_THAT(log.problems,
                ::testing::ElementsAre("Boiler burst 0", HasSubstr("cannot be written"),
                                       "Boiler burst 1", "Boiler burst 2"));
}

}  // namespace
}  // namespace Game
