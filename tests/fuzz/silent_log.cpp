// The fuzz targets leave out the scene runtime, and with it everyone who listens to the log: what
// a reader logs goes nowhere.
#include "engine/system/log.h"

namespace Engine {

void Log::Write(LogType /*type*/, const std::string& /*message*/) {}

}  // namespace Engine
