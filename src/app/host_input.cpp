/*
 * Turns the lines waiting on standard input into commands for the viewer's inbox, catching each
 * line's error so that the next is still read.
 */
#include "app/host_input.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/system/text.h"
#include "viewer/host/host_inbox.h"

namespace Orvanta {

void HostInput::TakeLines() {
    while (const std::optional<std::string> line = input.Next()) {
        // Blank lines count too, so the reported number matches the input.
        ++lineNumber;
        if (Engine::Trim(*line).empty()) continue;
        try {
            Engine::Use<Viewer::HostInbox>().Deliver(Viewer::ParseHostLine(*line));
        } catch (const std::exception& error) {
            std::fputs(fmt::format("orvanta: host line {}: {}\n", lineNumber, error.what()).c_str(),
                       stderr);
        }
    }
}

}  // namespace Orvanta
