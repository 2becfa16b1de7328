/*
 * Turns a line of text into an mp3 clip unless the sources hold a recording of it. The text first
 * has its listed words swapped for spoken forms, then a command-line synthesiser reads it to a wav
 * file, which is levelled and encoded. Only that last part runs inside the kitchen's maker, since
 * the key needs the spoken text beforehand.
 */
#include "cooker/audio/speech.h"

#include <fmt/core.h>

#include "cooker/core/program.h"

namespace Cooker {
namespace {

/// A synthesiser's command, up to the option that names its wav file. Both take "-f TEXT_FILE".
std::vector<std::string> Synthesiser(const std::string& locale) {
    // The option for the wav file has to stay last, because `Say` appends the file's path straight
    // after it.
    if (locale == "en") return {"flite", "-voice", "rms", "-o"};
    return {"espeak-ng", "-v", locale, "-s", "150", "-w"};
}

/// Whether the byte belongs to a Latin letter, accented or not.
bool IsInLetter(std::string_view text, std::size_t at) {
    // Also catches `at - 1` for the first byte, which wraps round to the largest size_t.
    if (at >= text.size()) return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    // A UTF-8 continuation byte is judged by the byte that leads its character.
    if ((byte & 0xc0) == 0x80) return IsInLetter(text, at - 1);
    return std::isalpha(byte) || (byte >= 0xc3 && byte <= 0xc5);
}

// A key is refused only where letters meet on both sides of an edge: "AI" fits in "AI-2" but not
// in "AIR".
bool StandsAlone(std::string_view text, std::size_t first, std::size_t end) {
    const auto splitsWord = [&](std::size_t at) {
        return IsInLetter(text, at - 1) && IsInLetter(text, at);
    };
    return !splitsWord(first) && !splitsWord(end);
}

}  // namespace

std::string Pronounce(std::string_view text, const std::vector<KeyedText>& spokenForms) {
    std::string spoken;
    for (std::size_t at = 0; at < text.size();) {
        const KeyedText* best = nullptr;
        for (const KeyedText& form : spokenForms) {
            // Between keys of equal length the earlier one in the list stays.
            if (best && best->key.size() >= form.key.size()) continue;
            if (!text.substr(at).starts_with(form.key)) continue;
            if (StandsAlone(text, at, at + form.key.size())) best = &form;
        }
        if (!best) {
            spoken += text[at++];
            continue;
        }
        spoken += best->text;
        at += best->key.size();
    }
    return spoken;
}

std::string SpokenForm(const Path& source, const std::string& locale, const std::string& text) {
    const Path forms = source / "speech" / locale / "pronunciation.txt";
    return exists(forms) ? Pronounce(text, ReadKeyedTexts(forms)) : text;
}

Waveform Say(const std::string& locale, const std::string& spoken, const Path& scratch) {
    // The words travel in a file, where they cannot be taken for an option.
    const Path words = scratch / "words.txt";
    const Path wav = scratch / "speech.wav";
    WriteFile(words, spoken + "\n");
    std::vector<std::string> command = Synthesiser(locale);
    command.insert(command.end(), {wav, "-f", words});
    RunProgram(std::move(command));
    Waveform speech = ReadWav(wav);
    std::filesystem::remove(wav);
    LevelLoudness(speech);
    return speech;
}

void CookSpeech(Kitchen& kitchen, const std::string& locale, const std::string& group,
                const std::string& name, const std::string& text) {
    const std::string address = fmt::format("Assets/Game/Audio/{}/{}/{}.mp3", locale, group, name);
    if (const Path recording = kitchen.Source() / address; exists(recording)) {
        return kitchen.Copy(address, recording);
    }
    const std::string spoken = SpokenForm(kitchen.Source(), locale, text);
    // Keyed by the spoken text, so an edit to the pronunciation list remakes only the clips whose
    // words it alters.
    kitchen.Make(address, Digest{"speech 1", locale, spoken},
                 [&](const Path& mp3) { WriteMp3(Say(locale, spoken, mp3.parent_path()), mp3); });
}

}  // namespace Cooker
