#pragma once

#include <chrono>
#include <thread>

#include "game/networking/http_wire.h"
#include "game/networking/loopback_client.h"
#include "game/networking/simple_http_server.h"
#include "support/world_test.h"

namespace Testing {

/// A world with a server on a free port, whose time-outs are short so that tests can wait them out.
class ServerTest : public WorldTest {
protected:
    using Server = Game::Networking::SimpleHttpServer;
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds ShortTimeout{300};
    static constexpr std::chrono::seconds Patience{10};

    ServerTest() {
        server.port = 0;
        server.timeout = ShortTimeout;
    }

    /// Steps the world, as the frames do, until `done` holds; false if it does not in time.
    template <typename Condition>
    bool StepUntil(Condition done, std::chrono::milliseconds limit = Patience) {
        const auto latest = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > latest) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void StepFor(std::chrono::milliseconds duration) {
        StepUntil([] { return false; }, duration);
    }

    /// Everything the server answers on one connection, once it has closed that connection.
    std::string Answer(std::string_view request) {
        if (!server.IsRunning()) server.StartServer();
        LoopbackClient client(server.port);
        for (std::size_t sent = 0; sent < request.size();) {
            sent += client.SendSome(request.substr(sent));
            if (sent < request.size()) Step();
        }
        EXPECT_TRUE(StepUntil([&] { return client.Ended(); })) << request;
        return client.received;
    }

    std::string Body(std::string_view request) {
        const std::string answer = Answer(request);
        const std::size_t start = answer.find("\r\n\r\n");
        return start == std::string::npos ? "<no answer>" : answer.substr(start + 4);
    }

    Server& server = Spawn<Server>();
};

}  // namespace Testing
