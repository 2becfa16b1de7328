/*
 * Checks the log through its own event. The fixture subscribes to MessageLogged and keeps each
 * message with its trace and type, and the tests compare that record with what they logged. A test
 * can also set onMessage to make the listener itself misbehave, by logging again or by throwing.
 */
#include "engine/system/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/failure.h"

namespace Testing {

// Outside any anonymous namespace, so that its name is exported and shows in stack traces.
void ReportFromAFunctionWithAName(Engine::LogType type) { Engine::Log::Write(type, "report"); }

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Heard {
    std::string message;
    std::string trace;
    LogType type;
};

class Listening : public testing::Test, public Referent {
protected:
    // The message is recorded before onMessage runs, so it stands in the record even if onMessage
    // throws, and ahead of anything that onMessage logs in turn.
    Listening() {
        Log::MessageLogged().Subscribe(
            this, [this](const std::string& message, const std::string& trace, LogType type) {
                heard.push_back({message, trace, type});
                if (onMessage) onMessage(message);
            });
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Heard& each : heard) messages.push_back(each.message);
        return messages;
    }

    std::vector<Heard> heard;
    std::function<void(const std::string&)> onMessage;
};

TEST_F(Listening, FiveTypesAndTracesForTheGraveOnes) {
    const struct {
        LogType type;
        bool traced;
    } cases[] = {{LogType::Log, false},
                 {LogType::Warning, false},
                 {LogType::Error, true},
                 {LogType::Assert, true},
                 {LogType::Exception, true}};
    for (const auto& [type, traced] : cases) {
        // Without this, heard[0] would still be the message of the round before.
        heard.clear();
        ReportFromAFunctionWithAName(type);
        // ASSERT, not EXPECT: the lines below index heard[0], which must exist.
        ASSERT_EQ(heard.size(), 1);
        EXPECT_EQ(heard[0].type, type);
        EXPECT_EQ(heard[0].message, "report");
        if (traced) {
            EXPECT_THAT(heard[0].trace, HasSubstr("Testing::ReportFromAFunctionWithAName"));
        } else {
            EXPECT_EQ(heard[0].trace, "");
        }
    }

    heard.clear();
    Log::Info("{} of {}", 1, "two");
    Log::Warning("careful");
    // 2.25 is exact in binary, so one decimal is a true tie and goes to the even digit: 2.2, not
    // 2.3.
    Log::Error("{:.1f}", 2.25);
    EXPECT_THAT(Messages(), ElementsAre("1 of two", "careful", "2.2"));
}

TEST_F(Listening, ExceptionsAreLoggedWithWhereTheyCameFrom) {
    try {
        throw std::runtime_error("bad data");
    } catch (...) {
        LogCurrentException("Table menu");
    }
    try {
        // An int has no what() to quote, so the message ends at "threw".
        throw 7;
    } catch (...) {
        LogCurrentException("Robot");
    }
    EXPECT_THAT(Messages(), ElementsAre("Table menu threw: bad data", "Robot threw"));
    EXPECT_EQ(heard[0].type, LogType::Exception);
    EXPECT_FALSE(heard[0].trace.empty());
}

TEST_F(Listening, AListenerThatLogsOrThrowsCannotLoopForEver) {
    onMessage = [](const std::string& message) { Log::Warning("echo of {}", message); };
    Log::Info("shout");
    // The second echo is heard too and makes the listener log a third, which is no longer
    // delivered.
    EXPECT_THAT(Messages(), ElementsAre("shout", "echo of shout", "echo of echo of shout"));

    heard.clear();
    onMessage = [](const std::string&) { throw std::runtime_error("listener broke"); };
    Log::Info("once");
    // Reaching this line shows that the listener's exception did not leave Log::Info. The bound
    // below leaves room for reports of the failure, but not for an endless chain of them.
    EXPECT_EQ(heard.front().message, "once");
    EXPECT_LE(heard.size(), 3);
}

}  // namespace
}  // namespace Testing
