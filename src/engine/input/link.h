#pragma once

#include <string_view>

namespace Engine {

/// Opens an http or https address in the system's browser, and logs that it did. A run without a
/// window only logs. Any other address is refused with an error line, and gives false.
bool OpenLink(std::string_view address);

}  // namespace Engine
