/*
 * Adds one job for each storyboard below the videos folder, which loads it and films it into an
 * MP4.
 */
#include "cooker/core/yaml.h"
#include "cooker/steps/steps.h"
#include "cooker/video/film.h"

namespace Cooker {

void AddVideos(Kitchen& kitchen) {
    for (const Path& file : FilesBelow(kitchen.Source() / "videos", ".yaml")) {
        const std::string label = file.stem();
        // Only the file's immediate folder counts: videos/streaming/intro.yaml becomes
        // streaming/intro.mp4.
        const Path folder = file.parent_path().filename() == "streaming" ? "streaming" : "videos";
        kitchen.Add("videos/" + label, [=, &kitchen] {
            CheckName(label, {file});
            const Storyboard board = Storyboard::Load(file, kitchen.Source());
            // The storyboard supplies its own key.
            kitchen.Make(folder / (label + ".mp4"), board.Fingerprint(),
                         [&](const Path& mp4) { Film(board, mp4); });
        });
    }
}

}  // namespace Cooker
