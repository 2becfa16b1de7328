#pragma once

#include <string>

namespace Engine {

/// The calling functions, innermost first, one a line.
std::string CaptureStackTrace();

/// A symbol or `typeid` name as it reads in the source.
std::string Demangle(const char* name);

}  // namespace Engine
