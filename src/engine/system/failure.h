#pragma once

#include <string_view>

namespace Engine {

/// Logs the exception being handled, as having left `where`. Call it from a catch block.
void LogCurrentException(std::string_view where);

}  // namespace Engine
