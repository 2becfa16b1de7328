#pragma once

#include <string>
#include <string_view>

namespace Viewer {

/// One command from the host page.
struct HostCommand {
    std::string command;
    std::string data;
};

/// Reads a line of the form {"command": "SelectFlag", "data": "core"}; "data" may be left out
/// for the empty text. Throws `std::runtime_error` with a message fit to show for anything else.
HostCommand ParseHostLine(std::string_view line);

}  // namespace Viewer
