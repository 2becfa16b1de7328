#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bench {

/// The benchmark's own program, and the Orvanta program beside it in the build.
std::string BenchProgram();
std::string OrvantaProgram();

/// Runs `arguments`, the program first, with `environment` ("NAME=VALUE") added to this process's
/// own, and hands each line of its standard output to `take` until that returns true or the output
/// ends; then asks the program to end and waits for it. Throws if it cannot start it.
void ReadLinesOf(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment,
                 const std::function<bool(std::string_view)>& take);

}  // namespace Bench
