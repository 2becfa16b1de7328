/*
 * Declares the compile-time version and the default locale for Options.
 */
#pragma once

namespace Orvanta::BuildInfo {

extern const char* const Version;
extern const char* const Locale;

}  // namespace Orvanta::BuildInfo
