#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanta {

/// The words of a script line, taken from left to right. Double quotes keep spaces in a word, and
/// "#" begins a comment. Whatever does not fit throws `std::runtime_error`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool Empty() const { return next == words.size(); }
    bool NextIsNumber() const;
    /// Takes the next word only if it is `word`.
    bool Accept(std::string_view word);

    std::string Text();
    float Number();
    int Integer();
    /// The index of the next word among `choices`.
    int Choice(std::initializer_list<std::string_view> choices);
    /// Throws if any word is left.
    void End() const;

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> words;
    std::size_t next = 0;
};

}  // namespace Orvanta
