#pragma once

#include <array>
#include <map>
#include <string>

#include "cooker/core/kitchen.h"
#include "cooker/core/text.h"

namespace Cooker {

/// Every text must be there in each of these.
inline const std::array<std::string, 2> Locales{"en", "cs"};

using TextsByLocale = std::map<std::string, std::vector<KeyedText>>;

/// Reports each key that is given twice, or that one locale has and another lacks.
void CheckTranslations(Kitchen& kitchen, const TextsByLocale& texts);

}  // namespace Cooker
