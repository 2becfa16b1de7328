/*
 * Checks complete answers of the running server, from the request line to the last byte of the
 * body. Answer and Body start the server if needed, send the request on a new connection and step
 * the world until the server closes it. Tests register their routes beforehand, and Timeless makes
 * the answers comparable where they contain the time. Covered are the built-in ping, unknown
 * routes, OPTIONS, malformed requests, registered handlers and their failures, and the request
 * log.
 */
#include "game/networking/simple_http_server.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "game/networking/server_test.h"

namespace Game::Networking {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using Testing::Timeless;

class SimpleHttpServerAnswers : public Testing::ServerTest {};

// Kept as one block because the server adds these headers together and in this order when the
// handler sets none of them.
constexpr std::string_view CrossOrigin =
    "Connection: close\r\nAccess-Control-Allow-Origin: *\r\n"
    "Access-Control-Allow-Methods: GET,POST,OPTIONS\r\nAccess-Control-Allow-Headers: "
    "Content-Type\r\n";

TEST_F(SimpleHttpServerAnswers, PingWithTheTimeAsJson) {
    // The length of 40 belongs to the body as sent, with a time of 19 characters, and not to the
    // shorter placeholder.
    EXPECT_EQ(Timeless(Answer("GET /ping HTTP/1.1\r\nHost: museum\r\n\r\n")),
              "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n" +
                  std::string(CrossOrigin) +
                  "Date: <date>\r\nContent-Length: 40\r\n\r\n"
                  R"({"ok":true,"time":"<time>"})");
    // The hour of UTC, read on both sides of the request in case one ends meanwhile.
    const auto hour = [] { return fmt::format("{:%Y-%m-%dT%H}", fmt::gmtime(std::time(nullptr))); };
    const std::string before = hour();
    // Method and path are matched without regard to case, and the query plays no part in finding
    // the route.
    const std::string body = Body("get /PING?x=1 HTTP/1.1\r\n\r\n");
    EXPECT_THAT(body, AnyOf(HasSubstr(R"("time":")" + before), HasSubstr(R"("time":")" + hour())));
}

TEST_F(SimpleHttpServerAnswers, NoRouteForAnotherMethodOrPath) {
    EXPECT_EQ(Timeless(Answer("POST /ping HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc")),
              "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                  std::string(CrossOrigin) +
                  "Date: <date>\r\nContent-Length: 24\r\n\r\nNo route for POST /ping\n");
    // %69 is an "i", so the message names the decoded path. A longer path does not match the route
    // of its beginning.
    EXPECT_EQ(Body("GET /p%69ng/x HTTP/1.1\r\n\r\n"), "No route for GET /ping/x\n");
}

TEST_F(SimpleHttpServerAnswers, OptionsOnAnyPathWithTheCrossOriginHeaders) {
    const std::string expected = "HTTP/1.1 204 No Content\r\n" + std::string(CrossOrigin) +
                                 "Date: <date>\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(Timeless(Answer("OPTIONS /anything HTTP/1.1\r\n\r\n")), expected);
    // The path of an existing route gets the same answer, so OPTIONS does not reach the ping
    // handler.
    EXPECT_EQ(Timeless(Answer("options /ping?x HTTP/1.1\r\n\r\n")), expected);
}

TEST_F(SimpleHttpServerAnswers, BadRequestWithTheFailureAndNoCrossOriginHeaders) {
    // The length is 12 bytes for "Bad Request" with its line end plus 20 for the failure.
    EXPECT_EQ(Timeless(Answer("GET /ping\r\n\r\n")),
              "HTTP/1.1 400 Bad Request\r\nContent-Type: text/plain; charset=utf-8\r\n"
              "Date: <date>\r\nContent-Length: 32\r\n\r\nBad Request\nInvalid request line");
    EXPECT_EQ(Body("POST / HTTP/1.1\r\nContent-Length: 8388609\r\n\r\n"),
              "Bad Request\nContent-Length too large: 8388609");
}

TEST_F(SimpleHttpServerAnswers, WithTheHandlersRegisteredLast) {
    server.RegisterRoute("post /Hall", [](const HttpRequest& request) {
        HttpResponse response = HttpResponse::Text(201, request.BodyText() + request.RawQuery);
        // The server overrides this with "close" but leaves it in the handler's place, which is
        // why Connection comes before X-Exhibit in the answer and the other cross-origin headers
        // after it.
        response.Headers.Set("Connection", "keep-alive");
        response.Headers.Set("X-Exhibit", "dynamo");
        return response;
    });
    // Takes the place of the built-in ping, as the keys differ only in case.
    server.RegisterRoute("get /PING",
                         [](const HttpRequest&) { return HttpResponse::Text(200, "mine"); });

    // The body joins "watt" and the raw query "?x=1", 8 bytes together.
    EXPECT_EQ(Timeless(Answer("POST /hall?x=1 HTTP/1.1\r\nContent-Length: 4\r\n\r\nwatt")),
              "HTTP/1.1 201 Created\r\nContent-Type: text/plain; charset=utf-8\r\n"
              "Connection: close\r\nX-Exhibit: dynamo\r\nAccess-Control-Allow-Origin: *\r\n"
              "Access-Control-Allow-Methods: GET,POST,OPTIONS\r\n"
              "Access-Control-Allow-Headers: Content-Type\r\nDate: <date>\r\n"
              "Content-Length: 8\r\n\r\nwatt?x=1");
    EXPECT_EQ(Body("GET /ping HTTP/1.1\r\n\r\n"), "mine");

    // Registered with the lower-case U+010D and requested with %C4%8C, its upper case, so ignoring
    // case reaches beyond ASCII in paths too.
    server.RegisterRoute("GET /\u010Derpadlo",
                         [](const HttpRequest&) { return HttpResponse::Text(200, "pump"); });
    EXPECT_EQ(Body("GET /%C4%8CERPADLO HTTP/1.1\r\n\r\n"), "pump");
}

TEST_F(SimpleHttpServerAnswers, InternalErrorWithTheErrorsTypeAndMessageOnly) {
    // The return type is spelled out because a lambda that only throws would otherwise return
    // void.
    server.RegisterRoute("GET /boiler", [](const HttpRequest&) -> std::optional<HttpResponse> {
        throw std::runtime_error("Pressure too high");
    });
    server.RegisterRoute("GET /file", [](const HttpRequest&) -> std::optional<HttpResponse> {
        // The what() of this exception may contain the path, so the answer has to be built from
        // the message of its error code instead.
        throw std::filesystem::filesystem_error("Cannot open", "/secret/plan.txt",
                                                std::make_error_code(std::errc::permission_denied));
    });
    const std::string answer = Answer("GET /boiler HTTP/1.1\r\n\r\n");
    EXPECT_THAT(answer, HasSubstr("HTTP/1.1 500 Internal Server Error\r\n"));
    EXPECT_THAT(answer, HasSubstr(CrossOrigin));
    EXPECT_THAT(answer,
                HasSubstr("\r\n\r\nInternal Server Error\nstd::runtime_error: Pressure too high"));
    const std::string file = Body("GET /file HTTP/1.1\r\n\r\n");
    EXPECT_THAT(file, HasSubstr("filesystem_error: Permission denied"));
    EXPECT_THAT(file, Not(HasSubstr("/secret")));
}

TEST_F(SimpleHttpServerAnswers, NothingWhenAHandlerGivesNoResponse) {
    server.RegisterRoute("GET /silence", [](const HttpRequest&) { return std::nullopt; });
    // The connection is closed without a single byte, and the check below makes sure that this is
    // not logged as a problem.
    EXPECT_EQ(Answer("GET /silence HTTP/1.1\r\n\r\n"), "");
    EXPECT_THAT(log.problems, Not(Contains(HasSubstr("[HTTP]"))));
}

TEST_F(SimpleHttpServerAnswers, LoggingEachRequestOnOneLineWhileAsked) {
    // The path is logged decoded, with its control characters written as \x0A and \x1B, so a
    // request cannot break the log line. The query appears as it was sent.
    Answer("GET /a%0Ab%1B?q=%0D%0A HTTP/1.1\r\n\r\n");
    EXPECT_THAT(log.lines, Contains(R"([HTTP] GET /a\x0Ab\x1B?q=%0D%0A from 127.0.0.1)"));

    server.logRequests = false;
    // The server is already running, so Answer adds no line about a start, and the count must hold
    // for a good request and a malformed one alike.
    const std::size_t logged = log.lines.size();
    Answer("GET /ping HTTP/1.1\r\n\r\n");
    Answer("nonsense\r\n\r\n");
    EXPECT_EQ(log.lines.size(), logged);
}

}  // namespace
}  // namespace Game::Networking
