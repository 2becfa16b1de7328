/*
 * Splits, trims, changes case and parses numbers in UTF-8 text. Trim and MapCharacters step
 * through the text with CharacterAt, which turns a bad byte into a one-byte step with a negative
 * code, so each loop moves on whatever the input. Split and Trim return views into the caller's
 * text, which must outlive them.
 */
#include "engine/system/text.h"

#include <utf8proc.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

struct Character {
    utf8proc_int32_t code;  ///< Negative for a byte that begins no valid character.
    std::size_t length;
};

// `at` must be less than the text's size.
Character CharacterAt(std::string_view text, std::size_t at) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(&text[at]),
                                         static_cast<utf8proc_ssize_t>(text.size() - at), &code);
    return length > 0 ? Character{code, static_cast<std::size_t>(length)} : Character{-1, 1};
}

bool IsSpace(utf8proc_int32_t code) {
    constexpr utf8proc_int32_t NextLine = 0x85;
    if (code < 0) return false;
    const utf8proc_category_t category = utf8proc_category(code);
    // Tab to carriage return and next line are control characters in Unicode, outside the three
    // separator categories, so they are tested by code.
    return (code >= '\t' && code <= '\r') || code == NextLine || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.code < 0) {
            mapped += text[at];
        } else {
            std::array<utf8proc_uint8_t, 4> bytes{};
            // The mapped character may take more or fewer bytes than the original, so the result's
            // length can differ from the text's.
            const auto length = utf8proc_encode_char(map(character.code), bytes.data());
            mapped.append(bytes.begin(), bytes.begin() + length);
        }
        at += character.length;
    }
    return mapped;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and fails;
    // without that test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Trailing characters make the parse fail: "12px" stops at "p". The finite check below turns
    // away "inf" and "nan", which from_chars accepts for a float.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b", or just "a" and "b" with Drop. Empty text gives one empty
    // piece with Keep and none with Drop.
    for (;;) {
        const std::size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    // These start crossed over, so text of nothing but space leaves begin above end and yields an
    // empty view. For " ab " they finish at 1 and 3.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (!IsSpace(character.code)) {
            begin = std::min(begin, at);
            end = at + character.length;
        }
        at += character.length;
    }
    return begin < end ? text.substr(begin, end - begin) : text.substr(0, 0);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace Engine
