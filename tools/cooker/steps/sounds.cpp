/*
 * Reads each sound in the YAML files as a list of tones and adds a job that synthesises them into
 * one MP3. The files are parsed when the step runs, but the tones are read and checked inside each
 * sound's job.
 */
#include "cooker/audio/synthesiser.h"
#include "cooker/core/yaml.h"
#include "cooker/steps/steps.h"

namespace Cooker {
namespace {

// Seconds, like the other times of a tone.
constexpr float DefaultAttack = 0.004f;
constexpr float DefaultVolume = 0.5f;
constexpr float LongestSound = 60;

Tone ReadTone(const Yaml& yaml) {
    yaml.Allow({"wave", "pitch", "to", "start", "length", "attack", "release", "volume"});
    Tone tone;
    if (const Yaml* wave = yaml.Find("wave")) {
        // The position in this list is cast straight to a Wave, so the names must stand in the
        // order of that enumeration.
        tone.wave =
            static_cast<Wave>(wave->Choice({"sine", "triangle", "square", "bell", "noise"}));
    }
    tone.pitch = yaml["pitch"].Positive();
    // Without "to" the tone ends at the pitch that it starts with.
    tone.endPitch = yaml.Find("to") ? yaml["to"].Positive() : tone.pitch;
    tone.start = yaml.NumberOr("start", 0);
    tone.length = yaml["length"].Positive();
    tone.attack = yaml.NumberOr("attack", DefaultAttack);
    // By default the release fills what the attack leaves of the length: 0.496 for a tone of 0.5
    // with the default attack. Length and attack must therefore be read first.
    tone.release = yaml.NumberOr("release", tone.length - tone.attack);
    tone.volume = yaml.NumberOr("volume", DefaultVolume);
    // The end counts as well as the start: a tone from 55 may last 5 but not 6.
    if (tone.start < 0 || tone.start + tone.length > LongestSound) {
        yaml.Fail("a tone must lie within the sound's first minute");
    }
    return tone;
}

void CookSound(Kitchen& kitchen, const std::string& address, const Yaml& sound) {
    std::vector<Tone> tones;
    Digest key{"sound 1"};
    // Each tone goes into both the list and the key, so a change to any tone gives the sound a new
    // key.
    for (const Yaml& tone : sound.Items()) key.Add(tones.emplace_back(ReadTone(tone)));
    if (tones.empty()) sound.Fail("a sound needs at least one tone");
    kitchen.Make(address, key, [&](const Path& mp3) { WriteMp3(Synthesise(tones), mp3); });
}

}  // namespace

void AddSounds(Kitchen& kitchen) {
    for (const Path& file : FilesBelow(kitchen.Source() / "sounds", ".yaml")) {
        const Yaml sounds = Yaml::Load(file);
        for (const Yaml& sound : sounds.Members()) {
            const std::string name = "sounds/" + sound.KeyAsName();
            kitchen.Add(name, [=, &kitchen] { CookSound(kitchen, name + ".mp3", sound); });
        }
    }
}

}  // namespace Cooker
