/*
 * Checks the exact bytes that HttpResponse::WriteAsync sends. Written collects them in a
 * ScriptedStream with nothing to read and lets Timeless replace the date, so whole answers can be
 * compared. The tests cover the order and replacement of headers, the reason phrases and a write
 * cancelled in advance.
 */
#include "game/networking/http_response.h"

#include <gtest/gtest.h>

#include "game/networking/http_wire.h"
#include "game/networking/scripted_stream.h"

namespace Game::Networking {
namespace {

using Testing::Finished;
using Testing::Timeless;

// Takes the response by value, so whatever writing does to its headers stays out of the caller's
// object.
std::string Written(HttpResponse response) {
    Testing::ScriptedStream stream({});
    Finished(response.WriteAsync(stream, {}));
    return Timeless(stream.written);
}

TEST(HttpResponse, WritesItsHeadersInTheOrderTheyCameThenDateAndLength) {
    HttpResponse response = HttpResponse::Text(201, "Turbine \u010Dtyři\n");
    response.Headers.Set("X-Hall", "Hydro");
    // Keys are compared with their case here: this one becomes a header of its own, while the next
    // line replaces the value that Text set and keeps its first place.
    response.Headers.Set("content-type", "exact keys");
    response.Headers.Set("Content-Type", "text/x-turbine");
    // The length counts bytes, not characters: the text has 14 characters, two of which take two
    // bytes in UTF-8, which makes 16.
    EXPECT_EQ(Written(response),
              "HTTP/1.1 201 Created\r\nContent-Type: text/x-turbine\r\nX-Hall: Hydro\r\n"
              "content-type: exact keys\r\nDate: <date>\r\nContent-Length: 16\r\n\r\n"
              "Turbine \u010Dtyři\n");
}

TEST(HttpResponse, KeepsAHeaderThatItWouldSetInItsPlace) {
    HttpResponse response{204, "No Content", {}, {}};
    // The wrong 99 is corrected to 0 where it stands, ahead of Via, and only the missing Date is
    // appended. The letter beyond ASCII becomes a single question mark although it takes two bytes
    // in UTF-8.
    response.Headers.Set("Content-Length", "99");
    response.Headers.Set("Via", "H\u00E4lle");
    EXPECT_EQ(Written(response),
              "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nVia: H?lle\r\nDate: <date>\r\n\r\n");
}

TEST(HttpResponse, NamesTheReasonOfEachCode) {
    // 418 stands for the codes without a phrase of their own, which fall back to "OK".
    const std::vector<std::pair<int, std::string>> reasons{
        {200, "OK"},         {201, "Created"},
        {204, "No Content"}, {400, "Bad Request"},
        {404, "Not Found"},  {405, "Method Not Allowed"},
        {418, "OK"},         {500, "Internal Server Error"},
    };
    for (const auto& [code, reason] : reasons) {
        EXPECT_EQ(HttpResponse::Text(code, "").Reason, reason) << code;
    }
    const HttpResponse created = HttpResponse::Text(201, {});
    EXPECT_EQ(Written(created),
              "HTTP/1.1 201 Created\r\nContent-Type: text/plain; charset=utf-8\r\n"
              "Date: <date>\r\nContent-Length: 0\r\n\r\n");
}

TEST(HttpResponse, WritesNothingOnceCancelled) {
    std::stop_source cancelled;
    cancelled.request_stop();
    Testing::ScriptedStream stream({});
    HttpResponse response = HttpResponse::Text(200, "late");
    EXPECT_ANY_THROW(Finished(response.WriteAsync(stream, cancelled.get_token())));
    // Not even the status line may have gone out.
    EXPECT_EQ(stream.written, "");
}

}  // namespace
}  // namespace Game::Networking
