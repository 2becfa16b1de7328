// Reads a subtitle table from arbitrary text and checks what must hold of any outcome.
#include <string>

#include "engine/system/text.h"
#include "fuzz/promise.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace {

using Fuzz::Require;
using Viewer::SubtitlesManager;

/// A key that the table already holds before it is read.
constexpr char KeptKey[] = "kept";
constexpr char KeptLine[] = "the line that was there first";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SubtitlesManager::Subtitles table{{KeptKey, KeptLine}};
    SubtitlesManager::ParseLocalization(Fuzz::AsText(data, size), table);
    Require(table.at(KeptKey) == KeptLine, "the first line of a key wins");

    std::string written;
    for (const auto& [key, line] : table) {
        Require(key.find_first_of("]\n") == std::string::npos,
                "a key holds no ']' and no line end");
        Require(line.find('\n') == std::string::npos, "a subtitle is one line");
        Require(Engine::Trim(line) == line, "a subtitle is trimmed");
        written += "[" + key + "] " + line + "\n";
    }
    SubtitlesManager::Subtitles again;
    SubtitlesManager::ParseLocalization(written, again);
    Require(again == table, "a table written out reads back the same");
    return 0;
}
