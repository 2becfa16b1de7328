/*
 * Reads the spoken clips of every locale, adds a job for each clip, and gathers all the texts to
 * compare the translations at the end. The file's name is the clip's group.
 */
#include "cooker/audio/speech.h"

#include <fmt/core.h>

#include "cooker/core/locales.h"
#include "cooker/core/yaml.h"
#include "cooker/steps/steps.h"

namespace Cooker {

void AddSpeech(Kitchen& kitchen) {
    TextsByLocale texts;
    for (const std::string& locale : Locales) {
        for (const Path& file : FilesBelow(kitchen.Source() / "speech" / locale, ".yaml")) {
            const std::string group = file.stem();
            CheckName(group, {file});
            const Yaml clips = Yaml::Load(file);
            for (const Yaml& clip : clips.Members()) {
                const std::string name = clip.KeyAsName();
                const std::string text = clip.Text();
                texts[locale].push_back({group + "." + name, text, clip.place});
                // Captures copies, because the loop's strings are gone when the job runs.
                kitchen.Add(fmt::format("speech/{}/{}/{}", locale, group, name),
                            [=, &kitchen] { CookSpeech(kitchen, locale, group, name, text); });
            }
        }
    }
    // Waits until every locale has been read, since a comparison halfway would lack the later
    // ones.
    CheckTranslations(kitchen, texts);
}

}  // namespace Cooker
