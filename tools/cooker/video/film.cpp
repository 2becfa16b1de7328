#include "cooker/video/film.h"

#include <cmath>

#include <fmt/core.h>

#include "cooker/audio/speech.h"
#include "cooker/core/program.h"

namespace Cooker {
namespace {

constexpr float Breath = 0.4f;        ///< Seconds of quiet before and after a shot's words.
constexpr float CaptionBand = 0.14f;  ///< Of the frame's height.
constexpr float CaptionSize = 0.46f;  ///< Of the band's height, unless the caption is too long.
constexpr float LetterWidth = 0.6f;   ///< Of the font size, on average.
constexpr char Backdrop[] = "#0b1626";

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string(1, letter);
    }
    return escaped;
}

/// A whole drawing is fitted into the size; a cell is stretched to it.
void Rasterise(const Drawing& drawing, int width, int height, const Path& png) {
    const auto option = [](const char* name, int pixels) {
        return fmt::format("--{}={}", name, pixels);
    };
    std::vector<std::string> command{"rsvg-convert",
                                     option("width", width * drawing.grid),
                                     option("height", height * drawing.grid),
                                     "--output",
                                     png,
                                     drawing.file};
    if (drawing.grid == 1) {
        command.emplace_back("--keep-aspect-ratio");
    } else {
        command.insert(command.end(), {option("page-width", width), option("page-height", height),
                                       option("left", -width * (drawing.cell % drawing.grid)),
                                       option("top", -height * (drawing.cell / drawing.grid))});
    }
    RunProgram(std::move(command));
}

/// The drawing fills what the caption leaves of the frame.
void DrawFrame(const Storyboard& board, const Drawing& drawing, const std::string& caption,
               const Path& png) {
    const float band = caption.empty() ? 0 : float(board.height) * CaptionBand;
    const int height = board.height - int(band);
    Rasterise(drawing, board.width, height, png.parent_path() / "drawing.png");

    const float fitting = float(board.width) / (LetterWidth * float(LetterCount(caption) + 1));
    const float fontSize = std::min(band * CaptionSize, fitting);
    const float baseline = float(height) + band / 2 + fontSize / 3;
    const Path svg = png.parent_path() / "frame.svg";
    WriteFile(svg, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
<image href="drawing.png" width="{0}" height="{2}"/>
<text x="50%" y="{3}" font-size="{4}" font-family="Inter" font-weight="600" fill="#fff"
 text-anchor="middle">{5}</text></svg>)",
                               board.width, board.height, height, baseline, fontSize,
                               EscapeXml(caption)));
    RunProgram({"rsvg-convert", "--background-color", Backdrop, "--output", png, svg});
}

/// Lays the words into the sound track at `start`, and returns the seconds that they need.
float Narrate(Waveform& track, const Waveform& words, float start) {
    const auto rate = float(words.rate);
    track.rate = words.rate;
    track.samples.resize(std::size_t((start + Breath) * rate));
    track.samples.insert(track.samples.end(), words.samples.begin(), words.samples.end());
    return float(words.samples.size()) / rate + 2 * Breath;
}

void Encode(const Path& list, const Waveform& sound, float seconds, const Path& mp4) {
    std::vector<std::string> command{"ffmpeg", "-v", "error", "-y", "-f", "concat", "-i", list};
    if (!sound.samples.empty()) {
        const Path mp3 = list.parent_path() / "sound.mp3";
        WriteMp3(sound, mp3);
        command.insert(command.end(), {"-i", mp3, "-c:a", "copy", "-strict", "-1"});
    }
    // A key frame each second lets a player that has fallen behind catch up at once.
    command.insert(command.end(), {"-vf", "fps=25,format=yuv420p", "-t", std::to_string(seconds),
                                   "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-g",
                                   "25", "-bf", "0", "-bitexact", mp4});
    RunProgram(std::move(command));
}

}  // namespace

void Film(const Storyboard& board, const Path& mp4) {
    const Path scratch = ScratchNameBeside(mp4);
    create_directories(scratch);
    std::string list, lastLine;
    Waveform sound;
    float seconds = 0;
    int drawn = 0;
    for (const Shot& shot : board.shots) {
        const int first = drawn;
        for (const Drawing& drawing : shot.drawings) {
            DrawFrame(board, drawing, shot.caption, scratch / fmt::format("{}.png", drawn++));
        }
        const int count = drawn - first;
        const float talk = shot.spoken.empty()
                               ? 0
                               : Narrate(sound, Say(board.locale, shot.spoken, scratch), seconds);
        const int steps = std::max(count, int(std::ceil(talk / shot.each)));
        for (int step = 0; step < steps; ++step) {
            lastLine = fmt::format("file {}.png\n", first + step % count);
            list += fmt::format("{}duration {}\n", lastLine, shot.each);
        }
        seconds += float(steps) * shot.each;
    }
    // A list's last duration counts only when another entry follows.
    WriteFile(scratch / "frames.txt", list + lastLine);
    Encode(scratch / "frames.txt", sound, seconds, mp4);
    remove_all(scratch);
}

}  // namespace Cooker
