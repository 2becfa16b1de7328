#pragma once

#include <regex>
#include <string>

namespace Testing {

/// The answer with a well-formed "Date" value, and the ping's time, replaced by placeholders, so
/// that the rest can be compared byte for byte. A malformed one stays and fails the comparison.
inline std::string Timeless(const std::string& answer) {
    static const std::regex Date(
        R"(\r\nDate: (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d\d )"
        R"((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} \d\d:\d\d:\d\d GMT\r\n)");
    static const std::regex Time(R"("time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d")");
    return std::regex_replace(std::regex_replace(answer, Date, "\r\nDate: <date>\r\n"), Time,
                              R"("time":"<time>")");
}

}  // namespace Testing
