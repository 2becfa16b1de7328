#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <optional>

#include "engine/net/tcp_listener.h"
#include "engine/scene/component.h"
#include "game/networking/http_request.h"
#include "game/networking/http_response.h"

namespace Game::Networking {

/// A small HTTP/1.1 server for development: one request a connection, off until started. Parsing
/// and handlers run on the main thread, between frames.
class SimpleHttpServer final : public Engine::Component {
public:
    using HttpRequest = Networking::HttpRequest;
    using HttpResponse = Networking::HttpResponse;
    /// Giving no response closes the connection without an answer.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Further connections wait in the listen queue.
    static constexpr std::size_t MaxConnections = 128;

    int port = 8080;  ///< 0 takes any free port, and becomes that port at the start.
    bool logRequests = true;
    std::chrono::milliseconds timeout{15'000};  ///< Of every single read and write.

    /// The one created last, while it lives.
    static SimpleHttpServer* Instance() { return instance.Get(); }

    /// Throws when it cannot listen, and then stays stopped.
    void StartServer();
    /// Open connections stay open, and fail at their next read or write.
    void StopServer();
    bool IsRunning() const { return _listener != nullptr; }

    /// The key is the method, a space and the path, in any case: "GET /ping". From any thread.
    void RegisterRoute(const std::string& key, Handler handler);

    /// Queues an action for the server's next frame. From any thread.
    static void RunOnMainThread(std::function<void()> action);

    static std::vector<std::string> GetLocalIPs();
    static FieldMap DefaultHeaders();

private:
    using Routes = std::map<std::string, Handler, KeyOrder>;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Task<> AcceptLoopAsync(std::stop_token ct);
    /// Forgets the connections that have ended, then tells whether another may begin.
    bool HasRoom();
    Engine::Task<> HandleClientAsync(std::unique_ptr<Engine::TcpStream> client, std::stop_token ct);
    std::optional<HttpResponse> Route(const HttpRequest& request) const;

    static inline Engine::Ref<SimpleHttpServer> instance;

    std::unique_ptr<Engine::TcpListener> _listener;
    std::stop_source _cts;
    /// Never changed, only replaced, so that no thread has to lock it.
    std::atomic<std::shared_ptr<const Routes>> _routes{std::make_shared<const Routes>()};
    std::optional<Engine::Task<>> acceptLoop;
    std::list<Engine::Task<>> connections;
};

}  // namespace Game::Networking
