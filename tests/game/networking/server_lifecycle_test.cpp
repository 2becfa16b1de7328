/*
 * Checks how the server starts, stops, is found through Instance and runs queued actions. The
 * fixture's server is not started in advance, so each test chooses when it listens, and the log
 * lines and connection attempts show whether it does. Queued actions need no running server, only
 * a Step.
 */
#include <thread>

#include "game/networking/server_test.h"

namespace Game::Networking {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SimpleHttpServerLife : public Testing::ServerTest {
protected:
    // Matches the beginning of a line, so the local addresses that follow the port need not be
    // known.
    std::size_t Count(std::string_view text) const {
        return std::ranges::count_if(
            log.lines, [&](const std::string& line) { return line.starts_with(text); });
    }
};

TEST_F(SimpleHttpServerLife, StartsOnceAndSaysSoOnEveryStop) {
    EXPECT_FALSE(server.IsRunning());
    server.StartServer();
    server.StartServer();
    EXPECT_TRUE(server.IsRunning());
    // One line for two calls shows that starting a running server does nothing. The second stop,
    // in contrast, is logged again.
    EXPECT_EQ(Count(fmt::format("[HTTP] Listening on port {}. Local IPs: ", server.port)), 1);
    EXPECT_TRUE(Testing::Accepts(server.port));

    server.StopServer();
    server.StopServer();
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(Count("[HTTP] Server stopped."), 2);
    EXPECT_FALSE(Testing::Accepts(server.port));

    // A new start listens again, and the routes are still there.
    server.RegisterRoute("GET /hall",
                         [](const HttpRequest&) { return HttpResponse::Text(200, "ok"); });
    server.StartServer();
    EXPECT_EQ(Body("GET /hall HTTP/1.1\r\n\r\n"), "ok");
    EXPECT_EQ(Body("GET /ping HTTP/1.1\r\n\r\n").substr(0, 10), R"({"ok":true)");
}

TEST_F(SimpleHttpServerLife, StaysStoppedWhileAnotherHoldsThePortAndStartsOnceItIsFree) {
    server.StartServer();
    auto& second = Spawn<Server>();
    second.port = server.port;
    // The port is held by the first server. The failed start must leave the second one in a state
    // from which the same call succeeds later.
    EXPECT_THROW(second.StartServer(), std::system_error);
    EXPECT_FALSE(second.IsRunning());

    server.StopServer();
    second.StartServer();
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(Server::Instance(), &second);
}

TEST_F(SimpleHttpServerLife, InstanceIsNoneOnceDestroyedWhichStopsIt) {
    EXPECT_EQ(Server::Instance(), &server);
    server.StartServer();
    // Copied now, because the server must not be read once it is destroyed.
    const int port = server.port;
    Engine::Destroy(server);
    Step();
    EXPECT_EQ(Server::Instance(), nullptr);
    EXPECT_THAT(log.lines, Contains("[HTTP] Server stopped."));
    EXPECT_FALSE(Testing::Accepts(port));
}

TEST_F(SimpleHttpServerLife, RunsQueuedActionsInOrderOnItsFrameFromAnyThread) {
    std::vector<int> ran;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i) Server::RunOnMainThread([&ran, i] { ran.push_back(i); });
    });
    // Waiting for the thread here puts 0, 1 and 2 into the queue ahead of everything below.
    other.join();
    // An empty action is passed over without harm to those behind it.
    Server::RunOnMainThread({});
    Server::RunOnMainThread([&] {
        ran.push_back(3);
        // Queued while the queue is being run, so it comes behind 5, yet it still runs within the
        // same Step. That gives 0, 1, 2, 3, 5, 4.
        Server::RunOnMainThread([&] { ran.push_back(4); });
    });
    // The exception ends up in the log and does not keep 5 from running.
    Server::RunOnMainThread([] { throw std::runtime_error("Queued fault"); });
    Server::RunOnMainThread([&] { ran.push_back(5); });
    // Queuing alone runs nothing, not even for calls made on the main thread.
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3, 5, 4));
    EXPECT_THAT(log.problems, Contains(HasSubstr("Queued fault")));
}

}  // namespace
}  // namespace Game::Networking
