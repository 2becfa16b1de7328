/*
 * Lists the folders of exhibits and rooms, and reads each one's source and texts to gather the
 * names for the string tables. For each locale, ExhibitStrings adds the title and then the
 * locations in the order of the source, under keys built from the folder's label.
 */
#include "cooker/exhibits/exhibit_folders.h"

#include "cooker/exhibits/exhibit_texts.h"
#include "cooker/exhibits/plan_outline.h"

namespace Cooker {

std::vector<ExhibitFolder> ExhibitFolders(const Path& source) {
    std::vector<ExhibitFolder> folders;
    // False comes first, which puts the exhibits before the rooms.
    for (const bool room : {false, true}) {
        const Path kind = source / (room ? "rooms" : "exhibits");
        for (const std::string& label : FolderNames(kind)) {
            folders.push_back({label, room, kind / label});
        }
    }
    return folders;
}

TextsByLocale ExhibitStrings(const Path& source) {
    TextsByLocale strings;
    for (const ExhibitFolder& folder : ExhibitFolders(source)) {
        try {
            // The label is a folder's name and becomes part of the keys, so it has to pass the
            // same check as a name in a file.
            CheckName(folder.label, {folder.path});
            const ExhibitSource exhibit =
                ReadExhibitSource(folder.MainFile(), folder.label, folder.room);
            for (const std::string& locale : Locales) {
                const ExhibitTexts texts = ReadExhibitTexts(folder.path, locale, exhibit);
                std::vector<KeyedText>& entries = strings[locale];
                entries.push_back(
                    {Scenes::TitleKey(folder.label), texts.title.name, texts.title.place});
                for (const LocationSource& location : exhibit.locations) {
                    // `at` throws std::out_of_range for a location without a text. The handler
                    // below takes Mistakes and would let that through, so ReadExhibitTexts must
                    // give an entry for each location.
                    const NameText& name = texts.locations.at(location.id);
                    entries.push_back(
                        {LocationNameKey(folder.label, location.id), name.name, name.place});
                }
            }
        } catch (const Mistake&) {
            continue;
        }
    }
    return strings;
}

}  // namespace Cooker
