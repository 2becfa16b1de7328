#pragma once

#include <map>

#include "cooker/exhibits/exhibit_source.h"

namespace Cooker {

struct FlagText {
    std::string label;
    std::string text;
    Place place;
};

struct NameText {
    std::string name;
    Place place;
};

/// One locale's texts of an exhibit or a room: its en.yaml, cs.yaml and so on.
struct ExhibitTexts {
    std::string locale;
    NameText title;
    std::map<std::string, FlagText> flags;      ///< By the flag's id.
    std::map<std::string, NameText> locations;  ///< By the location's id.
    std::optional<NameText> remark;             ///< What the robot says in an exhibit's script.
};

/// Reads the texts of `locale` beside the exhibit's own file, and checks that each of its flags
/// and locations has one, that it gives a remark just when the exhibit has a script, and that none
/// is given for what the exhibit lacks. Throws a Mistake.
ExhibitTexts ReadExhibitTexts(const Path& folder, const std::string& locale,
                              const ExhibitSource& exhibit);

}  // namespace Cooker
