/*
 * Reads one HTTP request from a byte stream and parses it. `ReadAsync` gathers bytes up to the
 * blank line, parses that block, then reads as much body as the headers announce, starting with
 * the bytes that came in along with the headers. The parsers consume string views from the front
 * through `TakeUntil`. Malformed or oversized input ends in `HttpError`.
 */
#include "game/networking/http_request.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/system/text.h"
#include "game/networking/http_error.h"
#include "game/networking/http_text.h"

namespace Game::Networking {
namespace {

using Engine::Task;
constexpr auto NotFound = std::string_view::npos;

/// Removes and returns what stands before the first `separator`, or everything if there is none.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    // Without a separator `find` gives `npos`, so the piece is the whole text and `min` keeps the
    // removal within it.
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), piece.size() + separator.size()));
    return piece;
}

void ParseRequestLine(std::string_view line, HttpRequest& request) {
    // Two spaces part the method, the target and the rest; what follows the second space is not
    // examined.
    if (std::ranges::count(line, ' ') < 2) throw HttpError("Invalid request line");
    request.Method = Engine::Trim(TakeUntil(line, " "));
    const std::string_view target = Engine::Trim(TakeUntil(line, " "));

    std::string_view query = target;
    const std::string_view path = TakeUntil(query, "?");
    request.Path = PercentDecoded(path);
    // The size is that of the path still encoded, so it fits `target`: "/a?x=1" leaves "?x=1"
    // here.
    request.RawQuery = target.substr(path.size());
    while (!query.empty()) {
        std::string_view pair = TakeUntil(query, "&");
        if (pair.empty()) continue;
        // Splitting comes before decoding, so an escaped "&" or "=" stays inside its key or value.
        // A pair without "=" gets an empty value, and a repeated key keeps the last one.
        const std::string key = PercentDecoded(TakeUntil(pair, "="));
        request.Query.Set(key, PercentDecoded(pair));
    }
}

HttpRequest ParseHeaderBlock(std::string_view block) {
    if (block.empty()) throw HttpError("Empty request");
    // The views below point into this copy, so it must live until the fields are stored.
    const std::string ascii = BytesAsAscii(block);
    std::string_view lines = ascii;

    HttpRequest request;
    ParseRequestLine(TakeUntil(lines, "\r\n"), request);
    while (!lines.empty()) {
        const std::string_view line = TakeUntil(lines, "\r\n");
        const std::size_t colon = line.find(':');
        if (colon == NotFound || colon == 0) continue;
        request.Headers.Set(Engine::Trim(line.substr(0, colon)),
                            Engine::Trim(line.substr(colon + 1)));
    }
    return request;
}

std::size_t AnnouncedLength(const FieldMap& headers) {
    const std::string* field = headers.Find("Content-Length");
    const std::optional<int> length = field ? Engine::ParseInt(*field) : std::nullopt;
    // A missing or unreadable length means no body, and so does a negative one further down.
    if (!length) return 0;
    if (*length > HttpRequest::MaxBodyBytes) {
        throw HttpError("Content-Length too large: " + std::to_string(*length));
    }
    return static_cast<std::size_t>(std::max(*length, 0));
}

}  // namespace

std::string HttpRequest::BodyText() const { return BytesAsUtf8(BodyBytes); }

Task<HttpRequest::HeaderBlock> HttpRequest::ReadHeadersAsync(Engine::ByteStream& stream,
                                                             std::stop_token ct) {
    constexpr std::size_t ReadSize = 4096;
    constexpr std::uint32_t BlankLine = 0x0D0A0D0A;

    std::array<char, ReadSize> buffer;
    HeaderBlock head;
    head.block.reserve(ReadSize);
    std::uint32_t lastFour = 0;
    for (;;) {
        ThrowIfCancelled(ct);
        const std::size_t count = co_await stream.Read(buffer);
        if (count == 0) throw HttpError("Client closed during headers");
        for (std::size_t i = 0; i < count; ++i) {
            head.block += buffer[i];
            // The shift pushes out the oldest byte, so a blank line split between two reads is
            // still found.
            lastFour = lastFour << 8 | static_cast<unsigned char>(buffer[i]);
            if (lastFour == BlankLine) {
                // The blank line's four bytes were already appended and are cut off again.
                head.block.resize(head.block.size() - sizeof BlankLine);
                head.following.assign(buffer.data() + i + 1, buffer.data() + count);
                co_return head;
            }
            if (head.block.size() > MaxHeaderBytes) throw HttpError("Header too large");
        }
    }
}

Task<HttpRequest> HttpRequest::ReadAsync(Engine::ByteStream& stream, std::stop_token ct) {
    // The body's memory is touched only as its bytes arrive: announcing a length costs nothing.
    constexpr std::size_t GrowthStep = 65'536;

    const HeaderBlock head = co_await ReadHeadersAsync(stream, ct);
    HttpRequest request = ParseHeaderBlock(head.block);
    const std::size_t length = AnnouncedLength(request.Headers);

    std::string& body = request.BodyBytes;
    body.reserve(length);
    // Takes at most `length` bytes; anything the client sent beyond the announced body is dropped.
    body.append(head.following, 0, length);
    for (std::size_t filled = body.size(); filled < length;) {
        ThrowIfCancelled(ct);
        // With a length of 100,000 and 1,000 bytes filled, the body grows to 66,536. A read of 500
        // then makes the next size 67,036. It never exceeds `length`, so the finished body has
        // exactly that size.
        body.resize(std::min(length, filled + GrowthStep));
        const std::span<char> missing = std::span(body).subspan(filled);
        const std::size_t count = co_await stream.Read(missing);
        if (count == 0) throw HttpError("Unexpected end of stream while reading body");
        filled += count;
    }
    co_return request;
}

}  // namespace Game::Networking
