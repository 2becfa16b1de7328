#include "game/networking/field_map.h"

#include <algorithm>

#include "engine/system/text.h"

namespace Game::Networking {
namespace {

constexpr auto Folded = [](char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : +c; };

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Most keys are ASCII and fold without a copy; the others, decoded from escapes, fold letter by
// letter as upper case, so that "/Čerpadlo" finds "/čerpadlo". Both ways give one order.
bool KeyOrder::operator()(std::string_view a, std::string_view b) const {
    if (keyCase == KeyCase::Exact) return a < b;
    if (IsAscii(a) && IsAscii(b)) {
        return std::ranges::lexicographical_compare(a, b, {}, Folded, Folded);
    }
    return Engine::ToUpper(a) < Engine::ToUpper(b);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const KeyOrder order;
    return !order(a, b) && !order(b, a);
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
