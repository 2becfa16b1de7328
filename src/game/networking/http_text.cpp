#include "game/networking/http_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Game::Networking {
namespace {

constexpr std::size_t EscapeLength = 3;

bool Within(char c, unsigned low, unsigned high) {
    const unsigned byte = static_cast<unsigned char>(c);
    return byte >= low && byte <= high;
}

bool IsAscii(char c) { return Within(c, 0, 0x7F); }
bool IsContinuation(char c) { return Within(c, 0x80, 0xBF); }

struct Form {
    unsigned firstLow, firstHigh, secondLow, secondHigh;
    std::size_t length;
};

// The narrow second ranges rule out overlong forms, surrogates and values past U+10FFFF.
constexpr std::array<Form, 8> Forms{{
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

/// The form that a character beginning with `lead` takes, or null if no character begins so.
const Form* FormOf(char lead) {
    const auto form = std::ranges::find_if(
        Forms, [&](const Form& each) { return Within(lead, each.firstLow, each.firstHigh); });
    return form == Forms.end() ? nullptr : &*form;
}

/// How many bytes at the start of `text`, at most the form's length, fit the form.
std::size_t Fitting(std::string_view text, const Form& form) {
    if (text.size() < 2 || !Within(text[1], form.secondLow, form.secondHigh)) return 1;
    std::size_t fitting = 2;
    while (fitting < std::min(form.length, text.size()) && IsContinuation(text[fitting])) {
        ++fitting;
    }
    return fitting;
}

/// The bytes in the character that `text` starts with, or 0 if it is not well-formed UTF-8.
std::size_t CharacterLength(std::string_view text) {
    if (IsAscii(text[0])) return 1;
    const Form* form = FormOf(text[0]);
    return form && Fitting(text, *form) == form->length ? form->length : 0;
}

/// The bytes of the broken character that `text` starts with: as many as could still have begun
/// a character, and at least one. Each such run reads as one replacement character.
std::size_t BrokenLength(std::string_view text) {
    const Form* form = FormOf(text[0]);
    return form ? Fitting(text, *form) : 1;
}

/// The bytes of the escapes that `text` starts with, as many as one character can need.
std::string LeadingEscapes(std::string_view text) {
    constexpr std::size_t LongestCharacter = 4;
    constexpr int Hexadecimal = 16;
    std::string bytes;
    while (bytes.size() < LongestCharacter && text.size() >= EscapeLength && text[0] == '%') {
        unsigned char byte = 0;
        const char* end = text.data() + EscapeLength;
        if (std::from_chars(text.data() + 1, end, byte, Hexadecimal).ptr != end) break;
        bytes += static_cast<char>(byte);
        text.remove_prefix(EscapeLength);
    }
    return bytes;
}

bool IsControl(std::string_view character) {
    if (character.size() == 1) return !Within(character[0], ' ', '~');
    const bool upperControl = character[0] == '\xC2' && Within(character[1], 0x80, 0x9F);
    return upperControl || character == "\u2028" || character == "\u2029";
}

}  // namespace

std::string BytesAsAscii(std::string_view bytes) {
    std::string ascii(bytes);
    std::ranges::replace_if(
        ascii, [](char c) { return !IsAscii(c); }, '?');
    return ascii;
}

std::string TextAsAscii(std::string_view text) {
    std::string leadBytes(text);
    std::erase_if(leadBytes, IsContinuation);
    return BytesAsAscii(leadBytes);
}

std::string BytesAsUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        text += length > 0 ? bytes.substr(0, length) : "\uFFFD";
        bytes.remove_prefix(length > 0 ? length : BrokenLength(bytes));
    }
    return text;
}

std::string PercentDecoded(std::string_view ascii) {
    std::string text;
    while (!ascii.empty()) {
        const std::string bytes = LeadingEscapes(ascii);
        const std::size_t length = bytes.empty() ? 0 : CharacterLength(bytes);
        text += length > 0 ? std::string_view(bytes).substr(0, length) : ascii.substr(0, 1);
        ascii.remove_prefix(length > 0 ? length * EscapeLength : 1);
    }
    return text;
}

std::string Printable(std::string_view text) {
    std::string line;
    while (!text.empty()) {
        const auto character = text.substr(0, std::max<std::size_t>(CharacterLength(text), 1));
        if (IsControl(character)) {
            for (const unsigned char byte : character) line += fmt::format("\\x{:02X}", byte);
        } else {
            line += character;
        }
        text.remove_prefix(character.size());
    }
    return line;
}

}  // namespace Game::Networking
