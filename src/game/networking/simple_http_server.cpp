/*
 * Runs a small HTTP server as coroutine tasks. `StartServer` opens the listener and starts the
 * accept loop, which keeps one task for each client; that task reads one request, finds its answer
 * and closes the connection. `StopServer` signals the loop and the clients through the stop token
 * they share. Routes live in a table that is replaced as a whole, never edited in place, and work
 * for the main thread waits in a queue that `Update` drains.
 */
#include "game/networking/simple_http_server.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/net/local_addresses.h"
#include "engine/net/network.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/stack_trace.h"
#include "game/networking/action_queue.h"
#include "game/networking/http_text.h"
#include "game/networking/ping_response_data.h"

namespace Game::Networking {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

// At file scope, so actions left over when a server is destroyed wait for the next one's `Update`.
ActionQueue _mainThreadQueue;

HttpResponse Ping(const HttpRequest&) {
    const std::string now = fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(std::time(nullptr)));
    return HttpResponse::Json(200, PingResponseData{.time = now});
}

/// The type and message of the exception being handled. Any peer may read it, so no file's path.
std::string CurrentError() {
    try {
        // Rethrows to regain the exception's type, so this may run only inside a catch block;
        // elsewhere a bare `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        const auto* ofFile = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
        return Demangle(typeid(error).name()) + ": " +
               (ofFile ? ofFile->code().message() : error.what());
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

void SimpleHttpServer::Awake() {
    instance = this;
    KeepAcrossScenes(GetObject());
    RegisterRoute("GET /ping", Ping);
}

void SimpleHttpServer::Update() { _mainThreadQueue.Drain(); }

void SimpleHttpServer::OnDestroy() { StopServer(); }

void SimpleHttpServer::StartServer() {
    if (_listener) return;
    // A stop source cannot be reset once stopped. The new one serves this run, while tasks of an
    // earlier run keep their stopped token.
    _cts = {};
    _listener = std::make_unique<TcpListener>(port);
    try {
        port = _listener->Port();
        Log::Info("[HTTP] Listening on port {}. Local IPs: {}", port,
                  fmt::join(GetLocalIPs(), ", "));
    } catch (...) {
        // Otherwise the next `StartServer` would take the server for running and return at once.
        _listener.reset();
        throw;
    }
    acceptLoop = AcceptLoopAsync(_cts.get_token());
}

void SimpleHttpServer::StopServer() {
    // The stop comes before the listener goes, so that an `Accept` failing for lack of it finds
    // the stop requested and ends the loop without a warning.
    _cts.request_stop();
    _listener.reset();
    Log::Info("[HTTP] Server stopped.");
}

// Copies the table, changes the copy and swaps it in. If another registration came first, the
// failed exchange loads the newer table into `seen` and the copy is made again, so neither route
// is lost. A key already present gets the new handler.
void SimpleHttpServer::RegisterRoute(const std::string& key, Handler handler) {
    std::shared_ptr<const Routes> seen = _routes.load();
    std::shared_ptr<Routes> changed;
    do {
        changed = std::make_shared<Routes>(*seen);
        (*changed)[key] = handler;
    } while (!_routes.compare_exchange_weak(seen, changed));
}

void SimpleHttpServer::RunOnMainThread(std::function<void()> action) {
    _mainThreadQueue.Add(std::move(action));
}

std::vector<std::string> SimpleHttpServer::GetLocalIPs() { return LocalAddresses(); }

FieldMap SimpleHttpServer::DefaultHeaders() {
    FieldMap headers(KeyCase::Exact);
    headers.Set("Connection", "close");
    headers.Set("Access-Control-Allow-Origin", "*");
    headers.Set("Access-Control-Allow-Methods", "GET,POST,OPTIONS");
    headers.Set("Access-Control-Allow-Headers", "Content-Type");
    return headers;
}

Task<> SimpleHttpServer::AcceptLoopAsync(std::stop_token ct) {
    constexpr int SocketBufferSize = 65'536;
    constexpr auto PauseWhenFull = 5ms;
    constexpr auto PauseAfterFailure = 250ms;

    while (!ct.stop_requested()) {
        // At the limit the loop stops accepting, so further clients wait until a connection's task
        // is done.
        if (!HasRoom()) {
            co_await Use<Network>().Pause(PauseWhenFull);
            continue;
        }
        try {
            std::unique_ptr<TcpStream> client = co_await _listener->Accept();
            client->SetNoDelay();
            client->SetBufferSizes(SocketBufferSize);
            // The list owns the task until `HasRoom` finds it done.
            connections.push_back(HandleClientAsync(std::move(client), ct));
            continue;
        } catch (const std::exception& error) {
            if (ct.stop_requested()) break;
            Log::Warning("[HTTP] Accept loop error: {}", CurrentError());
            // A failure that is not the socket's own could repeat forever.
            const auto* ofSocket = dynamic_cast<const std::system_error*>(&error);
            // A passing socket error is retried after the pause. Any other stops the server, and
            // the loop then ends at its own condition.
            if (!ofSocket || !TcpListener::IsPassing(ofSocket->code())) StopServer();
        }
        co_await Use<Network>().Pause(PauseAfterFailure);
    }
}

bool SimpleHttpServer::HasRoom() {
    connections.remove_if([](const Task<>& connection) { return connection.Done(); });
    return connections.size() < MaxConnections;
}

Task<> SimpleHttpServer::HandleClientAsync(std::unique_ptr<TcpStream> client, std::stop_token ct) {
    // As a local it closes when the task ends; an argument would last until the task is destroyed.
    const std::unique_ptr<TcpStream> stream = std::move(client);
    stream->timeout = timeout;

    std::optional<HttpResponse> response;
    // Stays false for unreadable requests and for OPTIONS, whose write failures are not logged.
    bool routed = false;
    try {
        const HttpRequest request = co_await HttpRequest::ReadAsync(*stream, ct);
        if (logRequests) {
            Log::Info("[HTTP] {} {}{} from {}", Printable(request.Method), Printable(request.Path),
                      Printable(request.RawQuery), stream->PeerAddress());
        }
        routed = !EqualsIgnoringCase(request.Method, "OPTIONS");
        // OPTIONS gets the default headers without a route, which answers a browser's preflight
        // request.
        response = routed ? Route(request) : HttpResponse{204, "No Content", DefaultHeaders()};
    } catch (const std::exception& error) {
        // Reading failures end up here; a handler's exception becomes a 500 inside `Route`.
        response = HttpResponse::Text(400, fmt::format("Bad Request\n{}", error.what()));
    }
    // With no response the client gets no bytes, and the stream closes as the task ends.
    if (!response) co_return;

    try {
        co_await response->WriteAsync(*stream, ct);
        co_await stream->Finish();
    } catch (const std::exception&) {
        if (routed) Log::Warning("[HTTP] Write error: {}", CurrentError());
    }
}

std::optional<HttpResponse> SimpleHttpServer::Route(const HttpRequest& request) const {
    // The path is decoded and has no query, so "GET /ping?x=1" looks up "GET /ping".
    const std::string key = request.Method + " " + request.Path;
    // Holding the table keeps `route` valid while its handler runs, even if a registration swaps
    // in another.
    const std::shared_ptr<const Routes> routes = _routes.load();
    const auto route = routes->find(key);

    std::optional<HttpResponse> response;
    try {
        response = route != routes->end() ? route->second(request)
                                          : HttpResponse::Text(404, "No route for " + key + "\n");
    } catch (...) {
        response = HttpResponse::Text(500, "Internal Server Error\n" + CurrentError());
    }
    if (!response) return response;
    const FieldMap defaults = DefaultHeaders();
    // Set last, so the defaults win over a handler's own value for the same header.
    for (const auto& [name, value] : defaults.Fields()) response->Headers.Set(name, value);
    return response;
}

}  // namespace Game::Networking
