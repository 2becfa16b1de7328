/*
 * Copies a flag's record into the message for the host, its label as the title, and sends it.
 */
#include "viewer/flags/flag_detail.h"

#include "viewer/host/host_outbox.h"

namespace Viewer {

OpenFlagDetailJson FlagDetail(const FlagJson& record) {
    return {
        .title = record.label, .text = record.text, .sceneId = record.scene, .links = record.links};
}

void SendFlagDetail(const FlagJson& record) { SendToHost(FlagDetail(record)); }

}  // namespace Viewer
