#pragma once

#include <string>

#include "viewer/host_records.h"

namespace Viewer {

/// The lines in which the records leave for the host: one JSON object each,
/// {"record": "OpenFlagDetail", "data": {...}}, the record's field names as keys.
std::string HostRecordLine(const OpenFlagDetailJson& record);
std::string HostRecordLine(const OpenShareLinksJson& record);

/// Writes the record's line to standard output, where the host reads it, at once.
void SendToHost(const OpenFlagDetailJson& record);
void SendToHost(const OpenShareLinksJson& record);

}  // namespace Viewer
