#include "game/networking/field_map.h"

#include <algorithm>

namespace Game::Networking {
namespace {

constexpr auto Folded = [](char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : +c; };

}  // namespace

bool KeyOrder::operator()(std::string_view a, std::string_view b) const {
    if (keyCase == KeyCase::Exact) return a < b;
    return std::ranges::lexicographical_compare(a, b, {}, Folded, Folded);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Folded, Folded);
}

void FieldMap::Set(std::string_view key, std::string_view value) {
    const auto [place, added] = places.try_emplace(std::string(key), fields.size());
    if (added) {
        fields.emplace_back(key, value);
    } else {
        fields[place->second].second = value;
    }
}

const std::string* FieldMap::Find(std::string_view key) const {
    const auto place = places.find(key);
    return place == places.end() ? nullptr : &fields[place->second].second;
}

}  // namespace Game::Networking
