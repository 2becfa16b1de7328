/*
 * Gathers where each key stands in each locale, reporting repeats on the way, and then reports the
 * locales that lack a key.
 */
#include "cooker/core/locales.h"

#include <fmt/core.h>

namespace Cooker {

void CheckTranslations(Kitchen& kitchen, const TextsByLocale& texts) {
    std::map<std::string, std::map<std::string, Place>> placesByKey;
    for (const auto& [locale, entries] : texts) {
        for (const KeyedText& entry : entries) {
            // `emplace` keeps the first place, so a third entry of a key also points back to the
            // first.
            const auto [first, isNew] = placesByKey[entry.key].emplace(locale, entry.place);
            if (isNew) continue;
            kitchen.Report(Mistake{entry.place, fmt::format("'{}' is already given at {}",
                                                            entry.key, first->second.Text())});
        }
    }
    for (const auto& [key, places] : placesByKey) {
        for (const std::string& locale : Locales) {
            if (places.contains(locale)) continue;
            // The gap itself has no line, so the report points to the first locale that has the
            // key.
            kitchen.Report(Mistake{places.begin()->second,
                                   fmt::format("'{}' has no text in locale {}", key, locale)});
        }
    }
}

}  // namespace Cooker
