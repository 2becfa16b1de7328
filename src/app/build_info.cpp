/*
 * Fixes the version and locale from macros that the build defines.
 */
#include "app/build_info.h"

namespace Orvanta::BuildInfo {

const char* const Version = ORVANTA_VERSION;
const char* const Locale = ORVANTA_LOCALE;

}  // namespace Orvanta::BuildInfo
