/*
 * Checks the start of the application: the events of the first load, the choice of scene, and how
 * bad options and script lines are refused. Most tests run the application inside this process
 * through a Visit and look at its trace or at what it throws. The load cycle is instead checked on
 * the real program, started as a child process whose standard output is captured, so that its exit
 * status and the lines written while it shuts down are covered too.
 */
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "engine/system/text.h"
#include "support/visit.h"

namespace Testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// "KIND TEXT" of every line of a run in this process that plays `script`.
std::vector<std::string> Play(std::string_view script, Orvanta::Options options = {}) {
    // Options are taken by value and moved on, so a caller can reuse its own copy.
    Visit visit(std::move(options));
    visit.Play(script);
    std::vector<std::string> lines;
    for (const Orvanta::TraceLine& line : visit.trace) lines.push_back(line.kind + " " + line.text);
    return lines;
}

/// The standard output of the real program, headless and tracing, as it plays `script`.
std::string RunProgram(const std::string& script) {
    const TemporaryFolder folder;
    // The link names the running test binary, and the program is expected in the same folder. This
    // relies on Linux's /proc.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orvanta";
    const std::string command = fmt::format("'{}' --headless --trace --data-dir '{}' --script '{}'",
                                            program.string(), (folder.Path() / "data").string(),
                                            folder.Write("play.script", script).string());
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    // Reads until fread gives 0 at the end of the output. The count is passed on because the
    // buffer has no terminating zero.
    for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        output.append(buffer.data(), count);
    }
    // Waits for the program to end and gives its exit status. A failure prints the captured output
    // and still returns it to the caller.
    EXPECT_EQ(pclose(pipe), 0) << output;
    return output;
}

TEST(FirstScene, TheLoadCycleTracesInOrderAndTheSameEveryTime) {
    const std::string first = RunProgram("until \"SceneLoaded\"\n");
    std::vector<std::string> untimed;
    for (const std::string_view line : Engine::Split(first, '\n', Engine::EmptyPieces::Drop)) {
        // Drops the first word, the time, and keeps the kind and text. A line without a space
        // stays whole, because npos + 1 wraps to 0.
        untimed.emplace_back(line.substr(line.find(' ') + 1));
    }
    EXPECT_THAT(untimed, ElementsAre("event WillLoadScene gallery_room:skipFadeIn",
                                     "info Releasing Player instance before new level load.",
                                     "info Spawning robot.", "info Scene [gallery_room] loaded",
                                     "info Creating Player instance before new level load.",
                                     "event PlayerCreatedEvent", "event SceneLoaded gallery_room",
                                     "done until \"SceneLoaded\"",
                                     // The development server, never started, as the run ends.
                                     "info [HTTP] Server stopped."));
    // Compares the raw output, times included, so a second run must match the first to the
    // character.
    EXPECT_EQ(RunProgram("until \"SceneLoaded\"\n"), first);
}

TEST(FirstScene, AContentSceneOpenedOnItsOwnIsLoadedAgainThroughMain) {
    Orvanta::Options options;
    options.scene = "wind_turbine";
    const auto lines = Play("until \"SceneLoaded\"", options);
    EXPECT_EQ(lines.front(), "event WillLoadScene wind_turbine:skipFadeIn");
    EXPECT_EQ(lines.back(), "event SceneLoaded wind_turbine");
    // The scene named for one run is not the next run's start.
    const auto next = Play("until \"SceneLoaded\"", {});
    EXPECT_EQ(next.back(), "event SceneLoaded gallery_room");
}

/// The message of what `attempt` throws, and whether it was a mistake in the usage.
template <typename Attempt>
std::pair<std::string, bool> Refusal(Attempt attempt) {
    try {
        // Handlers are tried in order, so the usage error is caught ahead of the general
        // exception; the other way round it could be reported as an ordinary failure. If nothing
        // is thrown the message is empty, which fails the callers' text checks.
        attempt();
    } catch (const Orvanta::UsageError& error) {
        return {error.what(), true};
    } catch (const std::exception& error) {
        return {error.what(), false};
    }
    return {"", false};
}

TEST(FirstScene, BadOptionsAreRefusedInOneLine) {
    const auto parse = [](std::vector<const char*> arguments) {
        // Parsing expects the program's name as argument 0, as main receives it, so it goes in
        // front of the arguments under test.
        arguments.insert(arguments.begin(), "orvanta");
        // Returns a callable instead of parsing here, so that the exception is thrown inside
        // Refusal, where it is caught. The captured pointers refer to string literals and stay
        // valid.
        return [arguments] {
            Orvanta::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
        };
    };
    const auto open = [](auto change) {
        return [change] {
            Orvanta::Options options;
            options.headless = true;
            change(options);
            Visit visit(options);
        };
    };
    struct Case {
        std::function<void()> attempt;
        std::string says;
        bool usage;
    };
    // The expected texts are regular expressions, hence the escaped dots in "../Main" and the ".*"
    // that lets other names stand before the one looked for.
    const Case cases[] = {
        {parse({"--bogus"}), "--bogus", true},
        {parse({"--size", "12x7"}), "--size takes WxH", true},
        {parse({"--headless", "--desktop"}), "excludes", true},
        {open([](auto& o) { o.scene = "../Main"; }),
         "unknown scene '\\.\\./Main'; the scenes are: .*gallery_room", true},
        {open([](auto& o) { o.locale = "xx"; }), "unknown locale 'xx'; the locales are: .*en",
         true},
        {open([](auto& o) { o.contentFolder = "/nowhere"; }),
         "there is no content folder at /nowhere", false},
    };
    for (const Case& c : cases) {
        const auto [message, usage] = Refusal(c.attempt);
        EXPECT_THAT(message, ContainsRegex(c.says));
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(usage, c.usage) << message;
    }
}

TEST(FirstScene, AMalformedScriptLineStopsTheScriptAndNamesTheLine) {
    Visit visit;
    for (const auto& [line, says] : std::vector<std::pair<std::string, std::string>>{
             {"wait soon", "script line 2: wait soon: 'soon' is not a number"},
             {"until \"open", "unclosed quote"},
             {"dance", "unknown command"},
             {"wait 1 2", "unexpected '2'"}}) {
        const auto [message, usage] = Refusal([&] { visit.Play("wait 0\n" + line); });
        EXPECT_THAT(message, HasSubstr(says));
    }
}

}  // namespace
}  // namespace Testing
