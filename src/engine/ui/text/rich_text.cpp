/*
 * Splits UTF-8 text with simple tags into characters and a style for each. ParseRichText walks the
 * bytes and offers what follows a '<' to Markup, which keeps the open tags and the style they add
 * up to. What is not accepted as a tag stays in the text as ordinary characters.
 */
#include "engine/ui/text/rich_text.h"

#include <utf8proc.h>

#include <array>
#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
// In bytes, both angle brackets included, so at most 22 stand between them.
constexpr size_t LongestTag = 24;
constexpr size_t DeepestNesting = 16;
constexpr float ScriptScale = 0.7f, SubscriptRise = -0.15f, SuperscriptRise = 0.35f;
constexpr float LargestSize = 1000;

enum class Tag { Bold, Italic, Subscript, Superscript, Color, Size };

struct OpenTag {
    Tag tag = Tag::Bold;
    Color color;
    float size = 0;
};

std::optional<Tag> TagNamed(std::string_view name) {
    if (name == "b") return Tag::Bold;
    if (name == "i") return Tag::Italic;
    if (name == "sub") return Tag::Subscript;
    if (name == "sup") return Tag::Superscript;
    if (name == "color") return Tag::Color;
    if (name == "size") return Tag::Size;
    return std::nullopt;
}

// The whole string must be digits. Empty input, a sign, trailing characters and a value beyond 32
// bits all give nothing.
std::optional<uint32_t> ParseNumber(std::string_view digits, int radix) {
    uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, radix);
    return error == std::errc{} && end == last ? std::optional{value} : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    // Six hex digits, or eight with alpha last: #FF000080 is red with alpha 128 / 255. Without
    // alpha digits the colour is opaque.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const auto rgb = ParseNumber(value.substr(1, 6), 16);
    const auto alpha = value.size() == 9 ? ParseNumber(value.substr(7), 16) : 255;
    if (!rgb || !alpha) return std::nullopt;
    return Color::FromHex(static_cast<int>(*rgb)).WithAlpha(static_cast<float>(*alpha) / 255);
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    if (relative) value.remove_suffix(1);
    const auto number = ParseNumber(value, 10);
    if (!number) return std::nullopt;
    // A percentage is of the base size, not of an enclosing size tag: 150% of a base of 20 is 30.
    return std::min(static_cast<float>(*number) * (relative ? baseSize / 100 : 1), LargestSize);
}

/// The tags that are open at a point of the text.
class Markup {
public:
    explicit Markup(const TextStyle& base) : base(base), style(base) {}

    const TextStyle& Style() const { return style; }

    /// Takes what stands between the angle brackets; false if that is no tag.
    bool Apply(std::string_view content) {
        if (!(content.starts_with('/') ? Close(content.substr(1)) : Open(content))) return false;
        // The style is rebuilt by replaying the open tags from the outermost in, so closing one
        // needs no undoing and tags may close in any order.
        style = base;
        for (size_t i = 0; i < depth; ++i) Restyle(open[i]);
        return true;
    }

private:
    bool Open(std::string_view content) {
        // Without an equals sign the whole content is the name and the value is empty, which color
        // and size then refuse.
        const size_t equals = std::min(content.find('='), content.size());
        const auto tag = TagNamed(content.substr(0, equals));
        if (!tag) return false;
        const std::string_view value = content.substr(std::min(equals + 1, content.size()));
        const auto color = ParseColor(value);
        const auto size = ParseSize(value, base.size);
        if ((tag == Tag::Color && !color) || (tag == Tag::Size && !size)) return false;
        // With 16 tags open a further one is still taken out of the text, but has no effect.
        if (depth < open.size()) open[depth++] = {*tag, color.value_or(Color{}), size.value_or(0)};
        return true;
    }

    bool Close(std::string_view name) {
        const auto tag = TagNamed(name);
        if (!tag) return false;
        // Searches from the innermost, so `b`, `i`, `/b` leaves italic open. A closing tag with no
        // partner is accepted and changes nothing.
        for (size_t i = depth; i-- > 0;) {
            if (open[i].tag != tag) continue;
            // Moves the later tags down by one to keep their order, which Restyle depends on.
            for (--depth; i < depth; ++i) open[i] = open[i + 1];
            break;
        }
        return true;
    }

    void Restyle(const OpenTag& entry) {
        switch (entry.tag) {
        case Tag::Bold: style.bold = true; break;
        case Tag::Italic: style.italic = true; break;
        case Tag::Color: style.color = entry.color; break;
        case Tag::Size: style.size = entry.size; break;
        case Tag::Subscript:
        case Tag::Superscript:
            // The rise uses the size before it shrinks. At size 20 one superscript gives a rise of
            // 7 and size 14, and a second inside it adds 4.9 for 11.9 and size 9.8.
            style.rise +=
                style.size * (entry.tag == Tag::Subscript ? SubscriptRise : SuperscriptRise);
            style.size *= ScriptScale;
            break;
        }
    }

    TextStyle base;
    TextStyle style;
    std::array<OpenTag, DeepestNesting> open;
    size_t depth = 0;
};

// Needs text that is not empty. Invalid UTF-8 uses up one byte and yields the replacement
// character, so the caller's loop always advances.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &character);
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : Replacement;
}

}  // namespace

void ParseRichText(std::string_view text, const TextStyle& base, StyledText& result) {
    result.characters.clear();
    result.styles.clear();
    Markup markup{base};
    // Both lists grow together, so one index serves a character and its style.
    const auto append = [&](char32_t character) {
        result.characters.push_back(character);
        result.styles.push_back(markup.Style());
    };
    while (!text.empty()) {
        // The search stops at the longest tag, so a lone '<' does not scan the rest of the text.
        const size_t close = text[0] == '<' ? text.substr(0, LongestTag).find('>') : text.npos;
        if (close != text.npos) {
            const std::string_view content = text.substr(1, close - 1);
            if (content == "br") append(U'\n');
            // A line break is no entry of TagNamed, so it is settled before Apply is asked.
            if (content == "br" || markup.Apply(content)) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        const char32_t character = TakeCharacter(text);
        // A tab becomes a space here and is then dropped below with the other control characters,
        // of which only the newline stays.
        if (character == U'\t') append(U' ');
        if (character >= U' ' || character == U'\n') append(character);
    }
}

}  // namespace Engine
