#include "cooker/video/storyboard.h"

#include <fmt/core.h>

#include "cooker/audio/speech.h"
#include "cooker/core/locales.h"
#include "cooker/core/yaml.h"

namespace Cooker {
namespace {

constexpr int LongestSide = 1920;
constexpr int LargestGrid = 16;
constexpr float BriefestDrawing = 0.04f;

int WholeNumber(const Yaml& value, int least, int most) {
    const float number = value.Number();
    if (number != std::floor(number) || number < float(least) || number > float(most)) {
        value.Fail(fmt::format("expected a whole number from {} to {}", least, most));
    }
    return int(number);
}

int Side(const Yaml& value) {
    const int pixels = WholeNumber(value, 2, LongestSide);
    if (pixels % 2 != 0) value.Fail("the sides of a video must be even");
    return pixels;
}

Path PictureFile(const Yaml& name, const Path& source) {
    const Path folder = source / "pictures";
    const Path file = folder / name.Text();
    if (!std::ranges::binary_search(FilesBelow(folder, ".svg"), file)) {
        name.Fail("there is no drawing pictures/" + name.Text());
    }
    return absolute(file);
}

std::vector<Drawing> ReadDrawings(const Yaml& shot, const Path& source) {
    std::vector<Drawing> drawings;
    if (const Yaml* atlas = shot.Find("atlas")) {
        const Path file = PictureFile(*atlas, source);
        const int grid = WholeNumber(shot["grid"], 1, LargestGrid);
        for (const Yaml& cell : shot["cells"].Items()) {
            drawings.push_back({file, grid, WholeNumber(cell, 0, grid * grid - 1)});
        }
    } else {
        for (const Yaml& name : shot["pictures"].Items()) {
            drawings.push_back({PictureFile(name, source)});
        }
    }
    if (drawings.empty()) shot.Fail("the shot shows nothing");
    return drawings;
}

}  // namespace

Storyboard Storyboard::Load(const Path& file, const Path& source) {
    const Yaml root = Yaml::Load(file);
    root.Allow({"size", "locale", "shots"});
    const std::vector<Yaml>& size = root["size"].Items();
    if (size.size() != 2) root["size"].Fail("expected [width, height]");
    Storyboard board{Side(size[0]), Side(size[1])};

    for (const Yaml& entry : root["shots"].Items()) {
        entry.Allow({"pictures", "atlas", "grid", "cells", "each", "say", "caption"});
        Shot shot{ReadDrawings(entry, source), entry["each"].Positive()};
        if (shot.each < BriefestDrawing) entry["each"].Fail("that is less than one frame");
        if (const Yaml* caption = entry.Find("caption")) shot.caption = caption->Text();
        if (const Yaml* words = entry.Find("say")) {
            board.locale = root["locale"].Name();
            if (std::ranges::count(Locales, board.locale) == 0)
                root["locale"].Fail("no such locale");
            shot.spoken = SpokenForm(source, board.locale, words->Text());
        }
        board.shots.push_back(std::move(shot));
    }
    if (board.shots.empty()) root.Fail("a video needs a shot");
    return board;
}

Digest Storyboard::Fingerprint() const {
    Digest digest{"video 2", width, height, locale};
    for (const Shot& shot : shots) {
        digest.Add(shot.each).Add(shot.spoken).Add(shot.caption);
        for (const Drawing& drawing : shot.drawings) {
            digest.Add(ReadFile(drawing.file)).Add(drawing.grid).Add(drawing.cell);
        }
    }
    return digest;
}

}  // namespace Cooker
