#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/script/script_player.h"
#include "engine/scene/find.h"
#include "support/temporary_folder.h"

namespace Testing {

/// The real program, headless, on the cooked content, in this process. Its data folder is empty
/// unless the options name one. The test fails on any warning or error that it has not taken.
class Visit {
public:
    explicit Visit(Orvanta::Options options = {})
        : program(Headless(std::move(options))), player(program) {
        program.GetTrace().written.Subscribe([this](const Orvanta::TraceLine& line) {
            if (line.kind != "done") trace.push_back(line);
            if (line.kind == "warning" || line.kind == "error") problems.push_back(line.text);
        });
    }

    ~Visit() { EXPECT_THAT(problems, ::testing::IsEmpty()); }

    /// Plays script lines; a failing line throws, which ends the test.
    void Play(std::string_view lines) { player.Play(lines); }

    /// How many events and log lines so far hold `text`.
    int Count(std::string_view text) const {
        int count = 0;
        for (const auto& line : trace) count += line.text.find(text) != std::string::npos;
        return count;
    }

    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

    TemporaryFolder folder;
    std::vector<Orvanta::TraceLine> trace;

private:
    Orvanta::Options Headless(Orvanta::Options options) const {
        options.headless = true;
        if (options.dataFolder.empty()) options.dataFolder = folder.Path() / "data";
        return options;
    }

    std::vector<std::string> problems;
    Orvanta::Program program;
    Orvanta::ScriptPlayer player;
};

}  // namespace Testing
