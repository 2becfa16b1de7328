/*
 * Feeds scripted bytes to HttpRequest::ReadAsync and checks either the parsed request or the
 * message of the HttpError it throws. Read and Failure put their pieces into a ScriptedStream,
 * where one read takes bytes from one piece at most, so a test decides where the input breaks and
 * where it ends. Finished takes the result without an event loop and throws if the task had to
 * wait. The cases run from splitting and decoding through header and body limits to failures and
 * cancellation.
 */
#include "game/networking/http_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/networking/http_error.h"
#include "game/networking/scripted_stream.h"

namespace Game::Networking {
namespace {

using ::testing::ElementsAre;
using Testing::Finished;
using ::testing::Pair;
using Testing::ScriptedStream;

// Lets an HttpError escape, so a request that unexpectedly fails to read fails its test as well.
HttpRequest Read(std::deque<std::string> pieces) {
    ScriptedStream stream(std::move(pieces));
    return Finished(HttpRequest::ReadAsync(stream, {}));
}

/// The message of the failure, or "" when the request reads.
std::string Failure(std::deque<std::string> pieces, std::stop_token ct = {}) {
    ScriptedStream stream(std::move(pieces));
    try {
        Finished(HttpRequest::ReadAsync(stream, ct));
        return "";
    } catch (const HttpError& error) {
        return error.what();
    }
}

TEST(HttpRequest, ReadsTheSameHoweverTheBytesAreSplit) {
    const std::string wire =
        "POST /boiler?valve=open HTTP/1.1\r\nHost: museum\r\nContent-Length: 5\r\n\r\nsteam";
    const auto check = [](const HttpRequest& request) {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Path, "/boiler");
        EXPECT_EQ(request.RawQuery, "?valve=open");
        EXPECT_EQ(*request.Query.Find("valve"), "open");
        EXPECT_EQ(*request.Headers.Find("host"), "museum");
        EXPECT_EQ(request.BodyText(), "steam");
    };
    // Both pieces hold at least one byte: an empty one would make the stream return 0, which the
    // reader takes for the end of the stream.
    for (std::size_t split = 1; split < wire.size(); ++split) {
        SCOPED_TRACE(split);
        check(Read({wire.substr(0, split), wire.substr(split)}));
    }
    std::deque<std::string> bytes;
    // Builds strings of one byte each, so that no read gives more than a single byte.
    for (const char byte : wire) bytes.emplace_back(1, byte);
    check(Read(bytes));
}

TEST(HttpRequest, DecodesTheTargetAndItsQuery) {
    // The path turns %20 into a space but keeps the plus. In the query, "y" without an equals sign
    // has an empty value, the nothing between the two ampersands makes no field, and %41 becomes
    // "A", while RawQuery keeps the text as sent, with its question mark.
    const HttpRequest request = Read({"GET /a%20b+c?x=1&y&&z=%41 HTTP/1.1\r\n\r\n"});
    EXPECT_EQ(request.Path, "/a b+c");
    EXPECT_EQ(request.RawQuery, "?x=1&y&&z=%41");
    EXPECT_THAT(request.Query.Fields(), ElementsAre(Pair("x", "1"), Pair("y", ""), Pair("z", "A")));
    EXPECT_EQ(*request.Query.Find("Z"), "A");
    // Letters beyond ASCII are told apart from others, not from their other case.
    const HttpRequest czech = Read({"GET /?%C4%8Cas=1&%C3%A1=2 HTTP/1.1\r\n\r\n"});
    // The key was sent as %C4%8C, which is U+010C, and is found by its lower case U+010D. Likewise
    // U+00E1 is found below by U+00C1.
    EXPECT_EQ(*czech.Query.Find("\u010Das"), "1");
    EXPECT_EQ(czech.Query.Find("\u010Cbs"), nullptr);
    EXPECT_EQ(*czech.Query.Find("\u00C1"), "2");
    EXPECT_EQ(request.BodyText(), "");

    // Escapes that do not spell UTF-8, and broken ones, stay as sent; those that do are decoded.
    EXPECT_EQ(Read({"GET /%C4%8Cesko/%FF/%4/%zz HTTP/1.1\r\n\r\n"}).Path, "/\u010Cesko/%FF/%4/%zz");
    // The target is what stands between the first two spaces, here nothing, so the path is empty
    // and not "/x".
    EXPECT_EQ(Read({"GET  /x HTTP/1.1\r\n\r\n"}).Path, "");
}

TEST(HttpRequest, KeepsTheLastOfFieldsThatDifferOnlyInCaseAndSkipsLinesWithoutAKey) {
    const HttpRequest request =
        Read({"GET / HTTP/1.1\r\nHost: a\r\nno colon\r\n: no key\r\nhost:  b "
              "\r\nX-Y:\r\nX-\xC3\xA9: \xC3\xA9\r\n\r\n"});
    EXPECT_THAT(request.Headers.Fields(),
                ElementsAre(Pair("Host", "b"), Pair("X-Y", ""), Pair("X-??", "??")));
}

// A character cut short reads as one replacement character, and so does each byte that begins none.
TEST(HttpRequest, ReadsItsBodyAsUtf8) {
    // In E2 82 41 the first two bytes start a character that 41 cannot continue, so they give one
    // U+FFFD and the "A" survives. ED A0 would start a surrogate, which UTF-8 excludes, so ED A0
    // 80 gives three.
    for (const auto& [body, text] : std::vector<std::pair<std::string, std::string>>{
             {"\xC4\x8C", "\u010C"},
             {"\xE2\x82\x41", "\uFFFDA"},
             {"\xF0\x9F\x92", "\uFFFD"},
             {"\x80\xC0\xAF", "\uFFFD\uFFFD\uFFFD"},
             {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
         }) {
        const HttpRequest request =
            Read({"POST / HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                  body});
        EXPECT_EQ(request.BodyText(), text) << body;
    }
}

TEST(HttpRequest, TakesABodyOnlyForAPositiveLength) {
    struct Case {
        std::string length;
        std::string body;
    };
    // The same three bytes "abc" follow each header. A length of 2 takes "ab" and leaves the rest,
    // a plus sign is accepted, and a number too big for a 32-bit int counts as no length instead
    // of failing as too large.
    for (const auto& [length, body] : std::vector<Case>{
             {"abc", ""}, {"0", ""}, {"-5", ""}, {"+3", "abc"}, {"99999999999", ""}, {"2", "ab"}}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(Read({"PUT / HTTP/1.1\r\nContent-Length: " + length + "\r\n\r\nabc"}).BodyBytes,
                  body);
    }
}

TEST(HttpRequest, TakesAHeaderBlockUpToItsLimitWithTheBlankLine) {
    // Makes a header block of exactly `size` bytes: the 4 taken off are the two line ends that
    // close it.
    const auto block = [](std::size_t size) {
        const std::string start = "GET / HTTP/1.1\r\nX: ";
        return start + std::string(size - start.size() - 4, 'a') + "\r\n\r\n";
    };
    EXPECT_EQ(Failure({block(HttpRequest::MaxHeaderBytes + 1)}), "");

    // It gives up at the first byte beyond the limit, without reading the rest.
    const std::string tooLarge = block(HttpRequest::MaxHeaderBytes + 2);
    // Reads of 4096 bytes take 16 turns for the first piece and one for the single byte after it.
    // A count of 17 therefore shows that the third piece was left alone.
    ScriptedStream stream({tooLarge.substr(0, 4096 * 16), tooLarge.substr(4096 * 16, 1),
                           tooLarge.substr(4096 * 16 + 1)});
    EXPECT_THROW(Finished(HttpRequest::ReadAsync(stream, {})), HttpError);
    EXPECT_EQ(stream.reads, 17);
    EXPECT_EQ(Failure({tooLarge}), "Header too large");
}

TEST(HttpRequest, TakesABodyUpToItsLimit) {
    const auto withBody = [](int length) {
        return "POST / HTTP/1.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
    };
    const int limit = HttpRequest::MaxBodyBytes;
    EXPECT_EQ(Read({withBody(limit), std::string(limit, 'x')}).BodyBytes.size(), limit);
    // No body follows, so the length must be refused from the header alone; a reader that first
    // waited for the body would report an unexpected end of stream.
    EXPECT_EQ(Failure({withBody(limit + 1)}), "Content-Length too large: 8388609");
}

TEST(HttpRequest, NamesEachWayThatARequestFails) {
    struct Case {
        std::deque<std::string> pieces;
        std::string failure;
    };
    const std::vector<Case> cases{
        {{}, "Client closed during headers"},
        {{"GET / HTTP/1.1\r\nHost: a\r\n"}, "Client closed during headers"},
        {{"\r\n\r\n"}, "Empty request"},
        {{"GET /\r\n\r\n"}, "Invalid request line"},
        {{"GET\r\n\r\n"}, "Invalid request line"},
        {{"POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nshort"},
         "Unexpected end of stream while reading body"},
    };
    // An empty list of pieces ends the stream at the first read, and the last case ends it after 5
    // of the 9 bytes announced.
    for (const auto& [pieces, failure] : cases) {
        SCOPED_TRACE(failure);
        EXPECT_EQ(Failure(pieces), failure);
    }
}

TEST(HttpRequest, ReadsNothingOnceCancelled) {
    std::stop_source cancelled;
    cancelled.request_stop();
    ScriptedStream stream({"GET / HTTP/1.1\r\n\r\n"});
    EXPECT_THROW(Finished(HttpRequest::ReadAsync(stream, cancelled.get_token())), HttpError);
    // The stream held a complete request, so zero reads means that the token is looked at before
    // the first one.
    EXPECT_EQ(stream.reads, 0);
}

}  // namespace
}  // namespace Game::Networking
