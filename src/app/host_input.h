#pragma once

#include "app/line_reader.h"

namespace Orvanta {

/// The viewer's host page on standard input: one JSON command a line, such as
/// {"command": "SelectFlag", "data": "core"}. A line that is not one is told on standard error,
/// and the viewer runs on after it, and after the end of the input.
class HostInput {
public:
    /// Hands every whole line that has come to the viewer, without waiting for more.
    void TakeLines();

private:
    LineReader input;
    int lineNumber = 0;
};

}  // namespace Orvanta
