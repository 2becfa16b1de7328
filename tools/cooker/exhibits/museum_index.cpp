/*
 * Builds one index from gallery.yaml and the text files of the locales, then holds single exhibits
 * against it. Read throws at the first fault, so an index that it returns has each listed exhibit
 * on one table, each default on its own table's list and a label for the table's enter flag in
 * each locale. Check and other users of the index rest on that and only look things up.
 */
#include "cooker/exhibits/museum_index.h"

#include <algorithm>

#include <fmt/core.h>

#include "cooker/core/locales.h"
#include "cooker/core/text.h"

namespace Cooker {

MuseumIndex MuseumIndex::Read(const Path& source) {
    MuseumIndex index;
    const Yaml gallery = Yaml::Load(source / "gallery.yaml");
    for (const Yaml& table : gallery.Members()) {
        table.Allow({"title", "default", "exhibits"});
        Scenes::GalleryTablePlan& plan = index.gallery.tables.emplace_back();
        plan.id = table.KeyAsName();
        plan.titleKey = table["title"].Text();
        plan.defaultExhibit = table["default"].Name();
        for (const Yaml& exhibit : table["exhibits"].Items()) {
            plan.exhibits.push_back(exhibit.Name());
            // An exhibit listed twice fails, even on the same table: emplace keeps the earlier
            // entry, and the message names that entry's table.
            const auto [first, isNew] = index.tableOfExhibit.emplace(exhibit.Name(), table.key);
            if (!isNew) {
                exhibit.Fail(fmt::format("'{}' is already on the table '{}'", exhibit.scalar,
                                         first->second));
            }
        }
        // A table with an empty list fails here too, since its default cannot be on it.
        if (std::ranges::find(plan.exhibits, plan.defaultExhibit) == plan.exhibits.end())
            table["default"].Fail(fmt::format("the table '{}' does not list its default '{}'",
                                              plan.id, plan.defaultExhibit));
    }
    std::map<std::string, int> localesOfKey;
    for (const std::string& locale : Locales) {
        for (const Path& file : FilesBelow(source / "texts" / locale, ".txt")) {
            for (const KeyedText& entry : ReadKeyedTexts(file)) {
                ++localesOfKey[entry.key];
                if (entry.key == EnterTextKey) index.enterLabel[locale] = entry.text;
            }
        }
    }
    for (const auto& [key, count] : localesOfKey) {
        if (count == std::ssize(Locales)) index.textKeys.insert(key);
    }
    // A second pass over the tables, because the shared keys are known only once the texts of all
    // locales are read. It goes back to the YAML rather than the plan so that the failure can be
    // reported at the title itself.
    for (const Yaml& table : gallery.Members()) {
        const Yaml& title = table["title"];
        if (!index.textKeys.contains(title.scalar))
            title.Fail(fmt::format("the title '{}' is not a text of every locale", title.scalar));
    }
    // SceneData fetches this label with at(), so a locale without one has to stop the cook here.
    for (const std::string& locale : Locales) {
        if (!index.enterLabel.contains(locale)) {
            throw Mistake{{source / "texts" / locale},
                          fmt::format("'{}' has no text in locale {}", EnterTextKey, locale)};
        }
    }
    return index;
}

void MuseumIndex::Check(const ExhibitSource& exhibit) const {
    // Only an exhibit needs a table; a room passes without one.
    if (!exhibit.room && !tableOfExhibit.contains(exhibit.label)) {
        throw Mistake{exhibit.place,
                      fmt::format("'{}' is on no table in gallery.yaml", exhibit.label)};
    }
    for (const FlagSource& flag : exhibit.flags) {
        // Tested before the lookup below, which an exhibit's link to itself would pass, being on a
        // table.
        if (flag.link == exhibit.label) {
            throw Mistake{flag.place, fmt::format("flag '{}' links to its own exhibit", flag.id)};
        }
        if (flag.link.empty() || tableOfExhibit.contains(flag.link)) continue;
        throw Mistake{flag.place,
                      fmt::format("flag '{}' links to '{}', which is on no table in gallery.yaml",
                                  flag.id, flag.link)};
    }
    for (const LocationSource& location : exhibit.locations) {
        // The same key that OutlineLocation gives the plan: the category 'Boats' needs the text
        // 'Category.Boats'.
        const std::string key = "Category." + location.category;
        if (textKeys.contains(key)) continue;
        throw Mistake{location.place,
                      fmt::format("location '{}' has the category '{}', but texts/ lacks '{}' in "
                                  "some locale",
                                  location.id, location.category, key)};
    }
}

}  // namespace Cooker
