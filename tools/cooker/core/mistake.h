#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Cooker {

/// Where something stands in the sources. Lines count from 1.
struct Place {
    std::filesystem::path file;
    int line = 1;

    std::string Text() const { return file.string() + ":" + std::to_string(line); }
};

/// A fault in the sources, worded for their author as "FILE:LINE: message".
class Mistake : public std::runtime_error {
public:
    Mistake(const Place& place, const std::string& message)
        : std::runtime_error(place.Text() + ": " + message) {}
};

}  // namespace Cooker
