/*
 * Copies a parsed YAML document into a tree of Yaml values that carry their file and line, and
 * gives checked access to it. Load parses the file and Convert walks the nodes; after that nothing
 * refers to the parser's own data. The accessors build on one another, with Members, Items and
 * Number at the bottom, and a wrong value ends in a Mistake at its own place.
 */
#include "cooker/core/yaml.h"

#include <charconv>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "cooker/core/text.h"

namespace Cooker {
namespace {

/// An alias can hold itself.
constexpr int DeepestNesting = 32;

// A node that is neither a scalar, a list nor a map, such as a blank value, keeps Kind::Nothing.
// The root has depth 0, so depth 32 still passes and 33 fails, which ends the walk through an
// alias that holds itself.
Yaml Convert(const YAML::Node& node, const Place& place, int depth) {
    Yaml value{.place = place};
    if (depth > DeepestNesting) value.Fail("values are nested too deeply");
    const auto placeOf = [&](const YAML::Node& at) {
        // The parser counts lines from 0, a Place from 1.
        return Place{place.file, at.Mark().line + 1};
    };
    if (node.IsScalar()) {
        value.kind = Yaml::Kind::Scalar;
        value.scalar = node.Scalar();
        // The parser tags a quoted scalar "!", which tells "5" in quotes from a plain 5.
        value.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
        value.kind = Yaml::Kind::List;
        for (const auto& item : node) {
            value.children.push_back(Convert(item, placeOf(item), depth + 1));
        }
    } else if (node.IsMap()) {
        // The kind must be set before the loop, since Find goes through Members, which rejects
        // other kinds.
        value.kind = Yaml::Kind::Map;
        for (const auto& pair : node) {
            // A member stands at its key, even if its value starts on a later line.
            Yaml member = Convert(pair.second, placeOf(pair.first), depth + 1);
            member.key = pair.first.Scalar();
            if (value.Find(member.key)) member.Fail("'" + member.key + "' is given twice");
            value.children.push_back(std::move(member));
        }
    }
    return value;
}

}  // namespace

Yaml Yaml::Load(const std::filesystem::path& file) {
    try {
        // A Mistake thrown by Convert passes both handlers, as it is not a YAML::Exception.
        return Convert(YAML::LoadFile(file), {file}, 0);
    } catch (const YAML::BadFile&) {
        throw Mistake{{file}, "this file is missing"};
    } catch (const YAML::Exception& error) {
        throw Mistake{{file, error.mark.line + 1},
                      error.msg + " (a text that holds ': ' needs quotes)"};
    }
}

const std::vector<Yaml>& Yaml::Members() const {
    if (kind != Kind::Map && kind != Kind::Nothing) Fail("expected 'key: value' pairs");
    return children;
}

const std::vector<Yaml>& Yaml::Items() const {
    if (kind != Kind::List && kind != Kind::Nothing) Fail("expected a list");
    return children;
}

// Null means that the key is absent; a key with a blank value is found. The pointer leads into
// `children` and is valid as long as they are not changed.
const Yaml* Yaml::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &Yaml::key);
    return found == children.end() ? nullptr : &*found;
}

const Yaml& Yaml::operator[](std::string_view name) const {
    const Yaml* member = Find(name);
    if (!member) Fail(fmt::format("'{}' is missing", name));
    return *member;
}

void Yaml::Allow(std::initializer_list<std::string_view> names) const {
    for (const Yaml& member : Members()) {
        if (std::ranges::find(names, member.key) != names.end()) continue;
        member.Fail(
            fmt::format("unknown key '{}' (known: {})", member.key, fmt::join(names, ", ")));
    }
}

std::string Yaml::Text() const {
    std::string text{Trim(scalar)};
    if (text.empty()) Fail("expected a text");
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string Yaml::Name() const {
    CheckName(scalar, place);
    return scalar;
}

std::string Yaml::KeyAsName() const {
    CheckName(key, place);
    return key;
}

float Yaml::Number() const {
    float number = 0;
    const char* end = scalar.data() + scalar.size();
    const auto result = std::from_chars(scalar.data(), end, number);
    // The whole scalar must be used up, so "5m" fails at the "m". from_chars also accepts "inf"
    // and "nan", which the last test turns away. A list or a blank has an empty scalar and fails
    // as well.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) {
        Fail("expected a number");
    }
    return number;
}

float Yaml::Positive() const {
    const float number = Number();
    if (number <= 0) Fail("expected a number above 0");
    return number;
}

// The fallback is for an absent key; one that is there but blank still fails in Number.
float Yaml::NumberOr(std::string_view name, float fallback) const {
    const Yaml* member = Find(name);
    return member ? member->Number() : fallback;
}

Engine::Vec3 Yaml::Vector() const {
    if (kind != Kind::List || children.size() != 3) Fail("expected [x, y, z]");
    return {children[0].Number(), children[1].Number(), children[2].Number()};
}

// Callers rely on the order of `words`: for {"x", "y", "z"}, "y" gives 1.
int Yaml::Choice(std::initializer_list<std::string_view> words) const {
    const auto* found = std::ranges::find(words, scalar);
    if (found == words.end()) Fail(fmt::format("expected one of: {}", fmt::join(words, ", ")));
    return static_cast<int>(found - words.begin());
}

void CheckName(const std::string& name, const Place& place) {
    // isalnum is undefined for negative values, so the bytes of non-ASCII letters must arrive as
    // unsigned.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (name.empty() || !std::ranges::all_of(name, allowed)) {
        throw Mistake{place, "'" + name + "' is not a name of letters, digits, '_' and '-'"};
    }
}

}  // namespace Cooker
