/*
 * Starts another program with its standard output on a pipe and reads that output line by line in
 * the calling thread. The parent closes its own copy of the write end straight after the spawn,
 * since the reading loops could not otherwise see the output end.
 */
#include "child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace Bench {
namespace {

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

/// A null-ended list of the words' characters, which live as long as the words.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    // The pointers lead into the strings themselves, so `words` must not be changed or destroyed
    // while the list is in use.
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string BenchProgram() { return ThisProgram().string(); }
std::string OrvantaProgram() { return (ThisProgram().parent_path() / "orvanta").string(); }

void ReadLinesOf(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment,
                 const std::function<bool(std::string_view)>& take) {
    std::vector<std::string> words = arguments;
    std::vector<std::string> variables = environment;
    // The caller's variables stand before the inherited ones. A name given in both appears twice,
    // and a lookup that takes the first match finds the caller's value.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("no pipe to read a program's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    // The path is used as given, without a search of PATH, and `arguments` must not be empty.
    // Errors come back as the result, not in `errno`.
    const int spawned = posix_spawn(&child, words.front().c_str(), &actions, nullptr,
                                    Pointers(words).data(), Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + words.front());
    }
    FILE* output = fdopen(pipe[0], "r");
    // A line keeps its newline, and one longer than 4095 characters reaches `take` in several
    // pieces.
    std::array<char, 4096> line{};
    bool done = false;
    while (!done && std::fgets(line.data(), line.size(), output)) done = take(line.data());
    ::kill(child, SIGTERM);
    // What is left is read, so that the program never waits on a full pipe to end.
    while (std::fgets(line.data(), line.size(), output)) {
    }
    std::fclose(output);
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace Bench
