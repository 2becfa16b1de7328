// Reading a subtitle table stands apart from the panel, which needs a scene to show it.
#include "engine/system/text.h"
#include "viewer/subtitles/subtitles_manager.h"

namespace Viewer {

void SubtitlesManager::ParseLocalization(std::string_view inputText, Subtitles& localization) {
    for (const std::string_view raw : Engine::Split(inputText, '\n')) {
        const std::string_view line = Engine::Trim(raw);
        if (!line.starts_with('[')) continue;  // Also empty lines and "#" comments.
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos) continue;
        localization.try_emplace(std::string(line.substr(1, close - 1)),
                                 Engine::Trim(line.substr(close + 1)));
    }
}

}  // namespace Viewer
