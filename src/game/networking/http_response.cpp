/*
 * Builds responses and sends them as one HTTP/1.1 message. `WriteAsync` completes the headers,
 * then joins status line, header fields and body into a single write.
 */
#include "game/networking/http_response.h"

#include <fmt/chrono.h>

#include "game/networking/http_error.h"
#include "game/networking/http_text.h"

namespace Game::Networking {

HttpResponse HttpResponse::Text(int status, std::string text, std::string_view contentType) {
    // With exact keys, a header set later replaces this one only if it is spelled the same.
    HttpResponse response{status, std::string(ReasonFor(status)), FieldMap(KeyCase::Exact),
                          std::move(text)};
    response.Headers.Set("Content-Type", contentType);
    return response;
}

std::string_view HttpResponse::ReasonFor(int code) {
    switch (code) {
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    // A code not listed above reads as "OK", so a new status needs its own case.
    default: return "OK";
    }
}

Engine::Task<> HttpResponse::WriteAsync(Engine::ByteStream& stream, std::stop_token ct) {
    const std::tm now = fmt::gmtime(std::time(nullptr));
    // The classic locale gives the English day and month names that HTTP dates use.
    Headers.Set("Date", fmt::format(std::locale::classic(), "{:%a, %d %b %Y %H:%M:%S} GMT", now));
    Headers.Set("Content-Length", std::to_string(Body.size()));

    std::string head = fmt::format("HTTP/1.1 {} {}\r\n", StatusCode, Reason);
    for (const auto& [key, value] : Headers.Fields()) head += fmt::format("{}: {}\r\n", key, value);
    // Only the head is reduced to ASCII; the body must keep the bytes that "Content-Length"
    // counted.
    const std::string message = TextAsAscii(head) + "\r\n" + Body;

    ThrowIfCancelled(ct);
    co_await stream.Write(message);
}

}  // namespace Game::Networking
