/*
 * Runs a child process with its output and its errors going into one pipe, reads that to the end,
 * and then collects the exit status. What the child printed becomes part of the exception if it
 * fails.
 */
#include "cooker/core/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Cooker {
namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> block{};
    for (ssize_t count = 0; (count = read(descriptor, block.data(), block.size())) > 0;) {
        text.append(block.data(), static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace

void RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    // Close-on-exec keeps a child started by another thread from inheriting the write end and
    // holding this pipe open. The copies made by dup2 below do not have the flag, so the program
    // keeps them.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    }
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds its own write end, ReadToEnd would never see the end of the pipe.
    close(writeEnd);
    // Reading comes before waiting: a child that prints more than the pipe holds would block, and
    // waitpid with it.
    const std::string printed = ReadToEnd(readEnd);
    close(readEnd);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    }

    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed: " + printed);
    }
}

}  // namespace Cooker
