/*
 * Reads one locale's YAML file and holds it against the exhibit source, which must be read before
 * it. Ids are checked both ways: ReadEntries refuses a text for an id the exhibit lacks, then
 * CheckEachHasText refuses an id left without a text. The first fault ends the reading with the
 * place it was found at, so a caller gets complete texts or none.
 */
#include "cooker/exhibits/exhibit_texts.h"

#include <fmt/core.h>

#include "cooker/core/text.h"

namespace Cooker {
namespace {

constexpr std::string_view LabelBar = "|";

// Splits at the first bar only, so later bars stay in the text: "Pump | In | Out" gives the label
// "Pump" and the text "In | Out". Both halves are trimmed before they are tested, so blanks alone
// count as empty.
FlagText ReadFlagText(const Yaml& yaml) {
    const std::string whole = yaml.Text();
    const std::size_t bar = whole.find(LabelBar);
    if (bar == std::string::npos) yaml.Fail("expected 'Label | Text'");
    FlagText flag{std::string{Trim(std::string_view{whole}.substr(0, bar))},
                  std::string{Trim(std::string_view{whole}.substr(bar + LabelBar.size()))},
                  yaml.place};
    if (flag.label.empty()) yaml.Fail("the flag's label is empty");
    if (flag.text.empty()) yaml.Fail("the flag's text is empty");
    return flag;
}

template <typename Text, typename Entries, typename Read>
std::map<std::string, Text> ReadEntries(const Yaml* yaml, const Entries& entries,
                                        std::string_view kind, const Read& read) {
    std::map<std::string, Text> texts;
    // A section left out gives no texts here. Whether that is a fault depends on the exhibit
    // having entries, which CheckEachHasText finds out later.
    if (!yaml) return texts;
    for (const Yaml& member : yaml->Members()) {
        const std::string id = member.KeyAsName();
        if (std::ranges::find(entries, id, [](const auto& entry) { return entry.id; }) ==
            entries.end()) {
            member.Fail(fmt::format("the exhibit has no {} '{}'", kind, id));
        }
        texts.emplace(id, read(member));
    }
    return texts;
}

/// A text that is missing is reported where its list is, or else at the top of the file.
template <typename Entries, typename Texts>
void CheckEachHasText(const Entries& entries, const Texts& texts, std::string_view kind,
                      const Yaml& file, std::string_view list) {
    for (const auto& entry : entries) {
        if (texts.contains(entry.id)) continue;
        const Yaml* listed = file.Find(list);
        throw Mistake{
            listed ? listed->place : file.place,
            fmt::format("{} '{}' (at {}) has no text here", kind, entry.id, entry.place.Text())};
    }
}

}  // namespace

ExhibitTexts ReadExhibitTexts(const Path& folder, const std::string& locale,
                              const ExhibitSource& exhibit) {
    const Path file = folder / (locale + ".yaml");
    const Yaml yaml = Yaml::Load(file);
    if (exhibit.room) {
        yaml.Allow({"title", "locations"});
    } else {
        yaml.Allow({"title", "flags", "locations", "remark"});
    }
    ExhibitTexts texts{.locale = locale};
    texts.title = {yaml["title"].Text(), yaml["title"].place};
    texts.flags = ReadEntries<FlagText>(yaml.Find("flags"), exhibit.flags, "flag", ReadFlagText);
    texts.locations = ReadEntries<NameText>(yaml.Find("locations"), exhibit.locations, "location",
                                            [](const Yaml& name) {
                                                return NameText{name.Text(), name.place};
                                            });
    if (const Yaml* remark = yaml.Find("remark")) {
        if (exhibit.script == Scenes::LevelScript::None) {
            remark->Fail("the exhibit has no script to make a remark");
        }
        texts.remark = NameText{remark->Text(), remark->place};
    } else if (exhibit.script != Scenes::LevelScript::None) {
        // There is no remark node to point at, so the fault is placed at the file as a whole.
        yaml.Fail("the exhibit's script needs the robot's remark: 'remark: TEXT'");
    }
    // These checks come last so that a misspelt id is reported where it is written: "pmup" for
    // "pump" fails in ReadEntries as unknown, not here as a missing "pump".
    CheckEachHasText(exhibit.flags, texts.flags, "flag", yaml, "flags");
    CheckEachHasText(exhibit.locations, texts.locations, "location", yaml, "locations");
    return texts;
}

}  // namespace Cooker
