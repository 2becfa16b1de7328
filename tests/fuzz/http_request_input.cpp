// Reads one request from arbitrary bytes and checks what must hold of any outcome.
#include <deque>
#include <string>
#include <variant>

#include "fuzz/promise.h"
#include "game/networking/http_error.h"
#include "game/networking/http_request.h"
#include "game/networking/http_text.h"
#include "game/networking/scripted_stream.h"

namespace {

using Fuzz::Require;
using Game::Networking::HttpError;
using Game::Networking::HttpRequest;

/// The request, or the message of the failure that ended it.
using Outcome = std::variant<HttpRequest, std::string>;

/// Any failure other than the parser's own, or a read that waits, escapes and aborts.
Outcome Read(std::deque<std::string> pieces) {
    Testing::ScriptedStream stream(std::move(pieces));
    try {
        return Testing::Finished(HttpRequest::ReadAsync(stream, {}));
    } catch (const HttpError& error) {
        return std::string(error.what());
    }
}

/// The same bytes as a peer on a slow link sends them: pieces of one to seven bytes.
std::deque<std::string> InSmallPieces(const std::string& wire) {
    // A piece's size follows from its offset and the length of the whole input, so the same input
    // is cut the same way on every replay. Ten bytes are cut into pieces of 4, 1, 2 and 3: 1 + 10
    // % 7 = 4, 1 + 14 % 7 = 1, 1 + 15 % 7 = 2, and the last asks for 4 but substr stops at the
    // end.
    constexpr std::size_t LongestPiece = 7;
    std::deque<std::string> pieces;
    for (std::size_t start = 0, size = 1; start < wire.size(); start += size) {
        size = 1 + (start + wire.size()) % LongestPiece;
        pieces.push_back(wire.substr(start, size));
    }
    return pieces;
}

bool Same(const HttpRequest& a, const HttpRequest& b) {
    return a.Method == b.Method && a.Path == b.Path && a.RawQuery == b.RawQuery &&
           a.Query.Fields() == b.Query.Fields() && a.Headers.Fields() == b.Headers.Fields() &&
           a.BodyBytes == b.BodyBytes;
}

// Judges what Printable makes of the text, not the raw text. The bytes are read as unsigned char
// because a signed one would make every byte from 0x80 up negative, and so smaller than 0x20.
bool IsOneLogLine(const std::string& text) {
    const std::string printable = Game::Networking::Printable(text);
    for (const unsigned char byte : printable) {
        if (byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

void CheckRead(const std::string& wire, const HttpRequest& request) {
    const std::size_t blankLine = wire.find("\r\n\r\n");
    Require(blankLine != std::string::npos, "a request read whole has a blank line");
    Require(blankLine + 4 <= HttpRequest::MaxHeaderBytes + 1, "the header block keeps its limit");
    Require(request.BodyBytes.size() <= HttpRequest::MaxBodyBytes, "the body keeps its limit");
    // The offset is never past the end, since the blank line was found. A body longer than what
    // follows it fails the comparison; bytes left over after the body are allowed.
    Require(wire.compare(blankLine + 4, request.BodyBytes.size(), request.BodyBytes) == 0,
            "the body is the bytes after the blank line");
    Require(request.RawQuery.empty() || request.RawQuery.front() == '?',
            "a raw query starts with its question mark");
    Require(IsOneLogLine(request.Method) && IsOneLogLine(request.Path) &&
                IsOneLogLine(request.RawQuery),
            "the logged parts of a request are one line each");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string wire(reinterpret_cast<const char*>(data), size);
    // For empty input this is one empty piece, while InSmallPieces gives no pieces at all; both
    // must still end alike.
    const Outcome whole = Read({wire});
    const Outcome pieces = Read(InSmallPieces(wire));

    // Has to come before the std::get calls on the second outcome, which would throw if the two
    // held different alternatives.
    Require(whole.index() == pieces.index(), "a request reads the same however it is split");
    if (const auto* message = std::get_if<std::string>(&whole)) {
        Require(*message == std::get<std::string>(pieces), "a failure is the same however split");
        Require(!message->empty(), "a failure names itself");
        return 0;
    }
    const auto& request = std::get<HttpRequest>(whole);
    Require(Same(request, std::get<HttpRequest>(pieces)), "the fields are the same however split");
    CheckRead(wire, request);
    return 0;
}
