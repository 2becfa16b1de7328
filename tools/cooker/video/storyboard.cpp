/*
 * Turns an author's YAML into a Storyboard whose values have been checked, and hashes one into a
 * fingerprint. Load walks the shots in order, and for each reads the drawings first, then any
 * footage, then the timing and the words, so the later checks can rely on the earlier results.
 * Each complaint goes through Fail on the YAML value at fault, and the code after it counts on
 * Fail not returning. Fingerprint works on the loaded board and reads the named files again for
 * their contents.
 */
#include "cooker/video/storyboard.h"

#include <fmt/core.h>

#include "cooker/audio/speech.h"
#include "cooker/core/locales.h"
#include "cooker/core/yaml.h"
#include "engine/media/media_file.h"

namespace Cooker {
namespace {

constexpr int LongestSide = 1920;
constexpr int LargestGrid = 16;
// In seconds. It is the least that a drawing or a stretch of footage may last, and also the slack
// by which "to" may pass the recording's end.
constexpr float BriefestDrawing = 0.04f;

int WholeNumber(const Yaml& value, int least, int most) {
    const float number = value.Number();
    // NaN differs from its own floor and infinity exceeds any bound, so neither reaches the cast
    // to int.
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

/// A file of the sources by its path there, which may not lead out of them.
Path SourceFile(const Yaml& name, const Path& source, std::string_view extension,
                std::string_view kind) {
    // Normalising first folds inner steps: "a/../b.svg" becomes "b.svg" and passes, while
    // "a/../../b.svg" becomes "../b.svg" and is refused by its first part.
    const Path relative = Path(name.Text()).lexically_normal();
    const bool inside = relative.is_relative() && !relative.empty() && *relative.begin() != "..";
    if (!inside || relative.extension() != extension || !is_regular_file(source / relative)) {
        name.Fail(fmt::format("there is no {} {}", kind, name.Text()));
    }
    return absolute(source / relative);
}

std::vector<Drawing> ReadDrawings(const Yaml& shot, const Path& source) {
    std::vector<Drawing> drawings;
    if (const Yaml* atlas = shot.Find("atlas")) {
        const Path file = SourceFile(*atlas, source, ".svg", "drawing");
        const int grid = WholeNumber(shot["grid"], 1, LargestGrid);
        for (const Yaml& cell : shot["cells"].Items()) {
            // Cells count from 0, so a grid of 8 takes 0 to 63. A cell may be repeated, and the
            // order written is kept.
            drawings.push_back({file, grid, WholeNumber(cell, 0, grid * grid - 1)});
        }
    } else {
        for (const Yaml& name : shot["pictures"].Items()) {
            // Grid and cell keep their defaults of 1 and 0, which make the whole file the one
            // cell.
            drawings.push_back({SourceFile(name, source, ".svg", "drawing")});
        }
    }
    if (drawings.empty()) shot.Fail("the shot shows nothing");
    return drawings;
}

Footage ReadFootage(const Yaml& shot, const Yaml& name, const Path& source) {
    Footage footage{SourceFile(name, source, ".mp4", "footage")};
    Engine::PictureTrack picture;
    // Only the reading is inside the try, so that a reader's exception becomes a complaint about
    // the footage's name.
    try {
        picture = Engine::MediaFile::Read(footage.file)->picture;
    } catch (const std::exception& failure) {
        name.Fail(fmt::format("the footage cannot be read: {}", failure.what()));
    }
    if (picture.stream < 0 || picture.width <= 0) name.Fail("the footage holds no pictures");
    footage.width = picture.width;
    footage.height = picture.height;
    const double length = picture.seconds;
    footage.from = shot.NumberOr("from", 0);
    footage.to = shot.NumberOr("to", float(length));
    // Complaints about the end point at "to" if the author wrote it, otherwise at the footage's
    // name, as the end then came from the recording.
    const Yaml& bound = shot.Find("to") ? shot["to"] : name;
    if (footage.from < 0) shot["from"].Fail("the footage starts at 0");
    if (footage.to > float(length) + BriefestDrawing) {
        bound.Fail(fmt::format("the footage ends at {:.2f} s", length));
    }
    if (footage.to - footage.from < BriefestDrawing) bound.Fail("the stretch of footage is empty");
    return footage;
}

}  // namespace

Storyboard Storyboard::Load(const Path& file, const Path& source) {
    const Yaml root = Yaml::Load(file);
    root.Allow({"size", "locale", "shots"});
    const std::vector<Yaml>& size = root["size"].Items();
    if (size.size() != 2) root["size"].Fail("expected [width, height]");
    Storyboard board{Side(size[0]), Side(size[1])};

    for (const Yaml& entry : root["shots"].Items()) {
        entry.Allow({"pictures", "atlas", "grid", "cells", "each", "say", "caption", "footage",
                     "from", "to"});
        // This runs for footage too, so a shot with footage still needs at least one drawing.
        Shot shot{ReadDrawings(entry, source)};
        if (const Yaml* footage = entry.Find("footage")) {
            shot.footage = ReadFootage(entry, *footage, source);
            // Without "each", a stretch from 2.5 to 7 gives 4.5 seconds, so a single drawing stays
            // for all of it.
            shot.each = entry.NumberOr("each", shot.footage->to - shot.footage->from);
        } else {
            for (const char* key : {"from", "to"}) {
                if (entry.Find(key)) entry[key].Fail("only footage has a stretch to show");
            }
            shot.each = entry["each"].Positive();
        }
        if (shot.each < BriefestDrawing) entry["each"].Fail("that is less than one frame");
        if (const Yaml* caption = entry.Find("caption")) shot.caption = caption->Text();
        if (const Yaml* words = entry.Find("say")) {
            // The locale is looked up only when a shot speaks; a silent board leaves it empty and
            // needs none in the file.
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
    Digest digest{"video 3", width, height, locale};
    for (const Shot& shot : shots) {
        digest.Add(shot.each).Add(shot.spoken).Add(shot.caption);
        for (const Drawing& drawing : shot.drawings) {
            // The contents count, not the path: editing a drawing changes the digest, renaming it
            // does not. The order of shots and drawings counts as well.
            digest.Add(ReadFile(drawing.file)).Add(drawing.grid).Add(drawing.cell);
        }
        if (shot.footage) {
            digest.Add(ReadFile(shot.footage->file)).Add(shot.footage->from).Add(shot.footage->to);
        }
    }
    return digest;
}

}  // namespace Cooker
