// Reads a localisation string table from arbitrary text and checks what must hold of any outcome.
#include <string>

#include "engine/system/text.h"
#include "fuzz/promise.h"
#include "game/localization/string_table.h"

namespace {

using Fuzz::Require;

bool IsTrimmed(std::string_view text) { return Engine::Trim(text) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Game::StringTable table = Game::ParseStringTable(Fuzz::AsText(data, size));

    std::string written;
    for (const auto& [key, value] : table) {
        // The key ends at '=' and the entry at the line end when the table is written below, so
        // either one inside a key would change what is read back. A value may hold '=', but no
        // line end.
        Require(key.find_first_of("=\n") == std::string::npos,
                "a key holds no '=' and no line end");
        Require(value.find('\n') == std::string::npos, "a value is one line");
        Require(!key.starts_with('#'), "a comment makes no entry");
        Require(IsTrimmed(key) && IsTrimmed(value), "keys and values are trimmed");
        written += key + "=" + value + "\n";
    }
    // Compares whole tables, so an entry lost, added or altered by the second reading breaks the
    // promise.
    Require(Game::ParseStringTable(written) == table, "a table written out reads back the same");
    return 0;
}
