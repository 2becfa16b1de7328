#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Networking {

enum class KeyCase { Ignored, Exact };

/// Orders keys byte by byte, with every letter as its upper case unless told to be exact.
struct KeyOrder {
    using is_transparent = void;

    KeyCase keyCase = KeyCase::Ignored;

    bool operator()(std::string_view a, std::string_view b) const;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Header fields or query pairs, in the order in which their keys were first set.
class FieldMap {
public:
    using Field = std::pair<std::string, std::string>;

    FieldMap() = default;
    explicit FieldMap(KeyCase keyCase) : places(KeyOrder{keyCase}) {}

    /// A key that is present keeps its place and its spelling.
    void Set(std::string_view key, std::string_view value);

    /// Null when there is no such key.
    const std::string* Find(std::string_view key) const;

    const std::vector<Field>& Fields() const { return fields; }

private:
    std::vector<Field> fields;
    /// A peer may send thousands of fields, so they are not searched one by one.
    std::map<std::string, std::size_t, KeyOrder> places;
};

}  // namespace Game::Networking
