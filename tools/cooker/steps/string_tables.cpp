/*
 * Gathers each locale's strings, first those of the exhibits and then those of the text files,
 * checks the translations against each other and writes one table a locale. A single job does it
 * all, because the check needs every locale together.
 */
#include <algorithm>

#include <fmt/core.h>

#include "cooker/core/locales.h"
#include "cooker/exhibits/exhibit_folders.h"
#include "cooker/steps/steps.h"

namespace Cooker {

void AddStringTables(Kitchen& kitchen) {
    kitchen.Add("texts", [&kitchen] {
        TextsByLocale texts = ExhibitStrings(kitchen.Source());
        for (const std::string& locale : Locales) {
            // Creates the entry if the locale has no exhibit strings.
            std::vector<KeyedText>& entries = texts[locale];
            for (const Path& file : FilesBelow(kitchen.Source() / "texts" / locale, ".txt")) {
                std::ranges::move(ReadKeyedTexts(file), std::back_inserter(entries));
            }
        }
        CheckTranslations(kitchen, texts);
        for (const auto& [locale, entries] : texts) {
            std::string table;
            for (const KeyedText& entry : entries) table += entry.key + "=" + entry.text + "\n";
            kitchen.Write(fmt::format("resources/localization/{}/localization.txt", locale), table);
        }
    });
}

}  // namespace Cooker
