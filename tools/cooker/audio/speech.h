#pragma once

#include "cooker/audio/waveform.h"
#include "cooker/core/kitchen.h"
#include "cooker/core/text.h"

namespace Cooker {

/// Makes the robot's clip `group`/`name` in a locale. A recording under the same address among the
/// sources is taken in its place.
void CookSpeech(Kitchen& kitchen, const std::string& locale, const std::string& group,
                const std::string& name, const std::string& text);

/// The text as the locale's pronunciation list among the sources has it read out.
std::string SpokenForm(const Path& source, const std::string& locale, const std::string& text);

/// Synthesises levelled speech, working in the folder `scratch`.
Waveform Say(const std::string& locale, const std::string& spoken, const Path& scratch);

/// The text with each key, where it is no part of a longer word, replaced by its spoken form. Of
/// two keys that fit, the longer wins.
std::string Pronounce(std::string_view text, const std::vector<KeyedText>& spokenForms);

}  // namespace Cooker
