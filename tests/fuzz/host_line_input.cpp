// Reads a line from the viewer's host from arbitrary text and checks what must hold of any outcome.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/promise.h"
#include "viewer/host/host_line.h"

namespace {

using Fuzz::Require;
using Viewer::HostCommand;

/// The command, or none when the reader refused the line with a message fit to show.
std::optional<HostCommand> Read(std::string_view line) {
    try {
        return Viewer::ParseHostLine(line);
    } catch (const std::runtime_error& error) {
        Require(*error.what() != '\0', "a refusal says why");
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<HostCommand> command = Read(Fuzz::AsText(data, size));
    if (!command) return 0;

    const std::string written =
        nlohmann::json{{"command", command->command}, {"data", command->data}}.dump();
    const std::optional<HostCommand> again = Read(written);
    Require(again && again->command == command->command && again->data == command->data,
            "a command written out reads back the same");
    return 0;
}
