/*
 * Builds one JSON line per record and writes it to standard output. The ordered JSON type keeps
 * keys as they are inserted, so "record" comes before "data".
 */
#include "viewer/host/host_outbox.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace Viewer {
namespace {

using Json = nlohmann::ordered_json;

Json Links(const std::vector<FlagLink>& links) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const FlagLink& link : links) list.push_back({{"id", link.id}, {"url", link.url}});
    return list;
}

std::string Line(std::string_view name, Json data) {
    const Json line{{"record", name}, {"data", std::move(data)}};
    // Indent -1 keeps everything on one line, with line breaks inside texts escaped. Invalid UTF-8
    // is replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Without the flush a line could wait in the buffer when the output is a pipe.
    std::fflush(stdout);
}

}  // namespace

std::string HostRecordLine(const OpenFlagDetailJson& record) {
    return Line("OpenFlagDetail", {{"title", record.title},
                                   {"text", record.text},
                                   {"sceneId", record.sceneId},
                                   {"links", Links(record.links)}});
}

std::string HostRecordLine(const OpenShareLinksJson& record) {
    return Line("OpenShareLinks",
                {{"x", record.x}, {"y", record.y}, {"links", Links(record.links)}});
}

void SendToHost(const OpenFlagDetailJson& record) { Write(HostRecordLine(record)); }

void SendToHost(const OpenShareLinksJson& record) { Write(HostRecordLine(record)); }

}  // namespace Viewer
