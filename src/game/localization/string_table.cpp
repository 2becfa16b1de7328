/*
 * Cuts each line at its first equals sign and stores the two halves in a map.
 */
#include "game/localization/string_table.h"

#include "engine/system/text.h"

namespace Game {

StringTable ParseStringTable(std::string_view text) {
    StringTable table;
    for (const std::string_view line : Engine::Split(text, '\n')) {
        // Later equals signs belong to the value: "a=b=c" gives key "a" and value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || Engine::Trim(line).starts_with('#')) continue;
        table[std::string(Engine::Trim(line.substr(0, equals)))] =
            Engine::Trim(line.substr(equals + 1));
    }
    return table;
}

}  // namespace Game
