#include "cooker/video/film.h"

#include <cmath>

#include <fmt/core.h>

#include "cooker/audio/speech.h"
#include "cooker/core/program.h"

namespace Cooker {
namespace {

constexpr int FramesPerSecond = 25;
constexpr float Breath = 0.4f;         ///< Seconds of quiet before and after a shot's words.
constexpr float CaptionBand = 0.14f;   ///< Of the frame's height.
constexpr float CaptionSize = 0.46f;   ///< Of the band's height, unless the caption is too long.
constexpr float LetterWidth = 0.6f;    ///< Of the font size, on average.
constexpr float FootageShare = 0.75f;  ///< Of the frame's width; the drawings have the rest.
constexpr float Margin = 0.02f;        ///< Of the frame's height, round footage and drawings.
constexpr char Backdrop[] = "#0b1626";

/// Where things go in a frame, in pixels from its top left.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Layout {
    Box drawing;
    Box footage;  ///< Empty when the shot has none.
    float band = 0;
};

int Even(float pixels) { return int(pixels) / 2 * 2; }

/// Footage keeps its shape, in the middle of the height that the caption leaves, and the drawings
/// stand beside it as tall as it is. Without footage a drawing has all that height.
Layout LayOut(const Storyboard& board, const Shot& shot) {
    const float band = shot.caption.empty() ? 0 : float(board.height) * CaptionBand;
    const int above = board.height - int(band);
    if (!shot.footage) return {{0, 0, board.width, above}, {}, band};

    const int margin = int(float(board.height) * Margin);
    const float roomWidth = float(board.width) * FootageShare - float(margin);
    const float roomHeight = float(above - 2 * margin);
    const float scale =
        std::min(roomWidth / float(shot.footage->width), roomHeight / float(shot.footage->height));
    const int width = Even(float(shot.footage->width) * scale);
    const int height = Even(float(shot.footage->height) * scale);
    const int top = margin + (int(roomHeight) - height) / 2;
    const int right = 2 * margin + width;
    return {{right, top, board.width - right - margin, height}, {margin, top, width, height}, band};
}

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

/// The drawing in its box and the caption in the band below; the footage goes over the rest.
void DrawFrame(const Storyboard& board, const Layout& layout, const Drawing& drawing,
               const std::string& caption, const Path& png) {
    const Box& box = layout.drawing;
    Rasterise(drawing, box.width, box.height, png.parent_path() / "drawing.png");

    const float fitting = float(board.width) / (LetterWidth * float(LetterCount(caption) + 1));
    const float fontSize = std::min(layout.band * CaptionSize, fitting);
    const float baseline = float(board.height) - layout.band / 2 + fontSize / 3;
    const Path svg = png.parent_path() / "frame.svg";
    WriteFile(svg, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
<image href="drawing.png" x="{2}" y="{3}" width="{4}" height="{5}"/>
<text x="50%" y="{6}" font-size="{7}" font-family="Inter" font-weight="600" fill="#fff"
 text-anchor="middle">{8}</text></svg>)",
                               board.width, board.height, box.left, box.top, box.width, box.height,
                               baseline, fontSize, EscapeXml(caption)));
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

/// The options of every piece, so that the pieces join without being encoded again. A key frame
/// each second lets a player that has fallen behind catch up at once.
std::vector<std::string> PictureEncoding(int frames) {
    return {"-frames:v", std::to_string(frames),
            "-c:v",      "libx264",
            "-preset",   "veryfast",
            "-crf",      "20",
            "-g",        std::to_string(FramesPerSecond),
            "-bf",       "0",
            "-bitexact"};
}

/// Encodes one shot: its frames, held as `list` says, with its footage over them.
void EncodeShot(const Path& list, const Layout& layout, const std::optional<Footage>& footage,
                int frames, const Path& piece) {
    std::vector<std::string> command{"ffmpeg", "-v", "error", "-y", "-f", "concat", "-i", list};
    const std::string rate = fmt::format("fps={}", FramesPerSecond);
    if (footage) {
        // Its last picture holds to the end of the shot.
        const Box& box = layout.footage;
        command.insert(command.end(),
                       {"-ss", fmt::format("{:.3f}", footage->from), "-t",
                        fmt::format("{:.3f}", footage->to - footage->from), "-i", footage->file,
                        "-filter_complex",
                        fmt::format("[1:v]{0},scale={1}:{2},setsar=1[footage];[0:v]{0}[frame];"
                                    "[frame][footage]overlay={3}:{4}:eof_action=repeat,"
                                    "format=yuv420p",
                                    rate, box.width, box.height, box.left, box.top)});
    } else {
        command.insert(command.end(), {"-vf", rate + ",format=yuv420p"});
    }
    const std::vector<std::string> encoding = PictureEncoding(frames);
    command.insert(command.end(), encoding.begin(), encoding.end());
    command.push_back(piece);
    RunProgram(std::move(command));
}

/// Joins the pieces as they are and lays the sound under them.
void Join(const Path& list, const Waveform& sound, float seconds, const Path& mp4) {
    std::vector<std::string> command{"ffmpeg", "-v", "error", "-y", "-f", "concat", "-i", list};
    if (!sound.samples.empty()) {
        const Path mp3 = list.parent_path() / "sound.mp3";
        WriteMp3(sound, mp3);
        command.insert(command.end(), {"-i", mp3, "-c:a", "copy", "-strict", "-1"});
    }
    command.insert(command.end(),
                   {"-t", fmt::format("{:.3f}", seconds), "-c:v", "copy", "-bitexact", mp4});
    RunProgram(std::move(command));
}

}  // namespace

void Film(const Storyboard& board, const Path& mp4) {
    const Path scratch = ScratchNameBeside(mp4);
    create_directories(scratch);
    std::string pieces;
    Waveform sound;
    int framesSoFar = 0;
    for (std::size_t index = 0; index < board.shots.size(); ++index) {
        const Shot& shot = board.shots[index];
        const float start = float(framesSoFar) / FramesPerSecond;
        const float talk = shot.spoken.empty()
                               ? 0
                               : Narrate(sound, Say(board.locale, shot.spoken, scratch), start);
        const int count = int(shot.drawings.size());
        const float stretch = shot.footage ? shot.footage->to - shot.footage->from : 0;
        const float seconds = std::max(stretch, talk);
        const int steps = std::max(shot.footage ? 1 : count, int(std::ceil(seconds / shot.each)));
        const float length = shot.footage ? seconds : float(steps) * shot.each;

        const Layout layout = LayOut(board, shot);
        for (int drawn = 0; drawn < count; ++drawn) {
            DrawFrame(board, layout, shot.drawings[drawn], shot.caption,
                      scratch / fmt::format("{}.png", drawn));
        }
        std::string list, lastLine;
        for (int step = 0; step < steps; ++step) {
            lastLine = fmt::format("file {}.png\n", step % count);
            list += fmt::format("{}duration {}\n", lastLine, shot.each);
        }
        // A list's last duration counts only when another entry follows.
        WriteFile(scratch / "frames.txt", list + lastLine);
        const int frames = std::max(1, int(std::lround(length * FramesPerSecond)));
        const std::string piece = fmt::format("shot{}.mp4", index);
        EncodeShot(scratch / "frames.txt", layout, shot.footage, frames, scratch / piece);
        pieces += fmt::format("file {}\n", piece);
        framesSoFar += frames;
    }
    WriteFile(scratch / "pieces.txt", pieces);
    Join(scratch / "pieces.txt", sound, float(framesSoFar) / FramesPerSecond, mp4);
    remove_all(scratch);
}

}  // namespace Cooker
