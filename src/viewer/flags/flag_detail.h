#pragma once

#include "viewer/host_records.h"

namespace Viewer {

/// The details of a flag for the host page to show, taken from its record.
OpenFlagDetailJson FlagDetail(const FlagJson& record);

/// Hands the host the details of a flag that was just activated.
void SendFlagDetail(const FlagJson& record);

}  // namespace Viewer
