/*
 * Splits a script line into words up front, then hands them out from left to right through one
 * cursor, `next`. Taking a word moves the cursor even if converting it then fails, while a peek or
 * a refused `Accept` leaves it alone. `End` turns leftover words into an error.
 */
#include "app/script/arguments.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/system/text.h"

namespace Orvanta {

Arguments::Arguments(std::string_view line) {
    while (!(line = Engine::Trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        line.remove_prefix(quoted ? 1 : 0);
        // An unquoted word runs to the next blank, so `a#b` stays whole; `#` opens a comment only
        // where a word would start.
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == std::string_view::npos) throw std::runtime_error("unclosed quote");
        words.push_back({std::string(line.substr(0, end)), quoted});
        // Drops the delimiter too. Without one this was the last word, and `end + 1` would wrap to
        // 0 and leave the line as it was, for ever.
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

bool Arguments::NextIsNumber() const {
    // Quotes force text: `5` counts as a number here and `"5"` does not, though `Number` would
    // take either.
    return !Empty() && !words[next].quoted && Engine::ParseFloat(words[next].text);
}

bool Arguments::Accept(std::string_view word) {
    if (Empty() || words[next].text != word) return false;
    ++next;
    return true;
}

std::string Arguments::Text() {
    if (Empty()) throw std::runtime_error("the line ends too soon");
    return words[next++].text;
}

float Arguments::Number() {
    const std::string word = Text();
    if (const auto number = Engine::ParseFloat(word)) return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", word));
}

int Arguments::Integer() {
    const std::string word = Text();
    if (const auto number = Engine::ParseInt(word)) return *number;
    throw std::runtime_error(fmt::format("'{}' is not a whole number", word));
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const std::string word = Text();
    const auto* found = std::ranges::find(choices, word);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    throw std::runtime_error(fmt::format("'{}' is not one of {}", word, fmt::join(choices, "|")));
}

void Arguments::End() const {
    if (!Empty()) throw std::runtime_error(fmt::format("unexpected '{}'", words[next].text));
}

}  // namespace Orvanta
