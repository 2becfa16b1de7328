#pragma once

#include <stop_token>

#include "engine/net/byte_stream.h"
#include "game/networking/field_map.h"

namespace Game::Networking {

struct HttpResponse {
    int StatusCode = 200;
    std::string Reason = "OK";
    FieldMap Headers;
    std::string Body;

    static HttpResponse Text(int status, std::string text,
                             std::string_view contentType = "text/plain; charset=utf-8");

    /// `record.ToJson()` gives the body.
    template <typename Record>
    static HttpResponse Json(int status, const Record& record) {
        return Text(status, record.ToJson(), "application/json; charset=utf-8");
    }

    static std::string_view ReasonFor(int code);

    /// Sets "Date" and "Content-Length" and sends it. The response must outlive the task.
    Engine::Task<> WriteAsync(Engine::ByteStream& stream, std::stop_token ct);
};

}  // namespace Game::Networking
