#pragma once

#include <string>
#include <vector>

namespace Cooker {

/// Runs a program from PATH and waits for it. No shell reads the arguments. Throws, with what the
/// program printed, when it cannot start or does not succeed.
void RunProgram(std::vector<std::string> arguments);

}  // namespace Cooker
