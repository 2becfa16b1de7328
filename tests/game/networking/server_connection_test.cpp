/*
 * Puts the server's connections under stress over real loopback sockets: silent clients, oversized
 * requests, resets, too many connections, a lack of descriptors, and a stop in the middle of a
 * request. The fixture starts the server, and each test then steps the world itself, because
 * client and server share one thread. Most tests end by checking what the client received or that
 * the server still answers. Where a time-out could blur the cause of a result, the test first
 * lengthens it.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/networking/server_test.h"

namespace Game::Networking {
namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using Testing::LoopbackClient;
using ::testing::StartsWith;

/// While it lives, the process has no descriptor left to open.
class DescriptorShortage {
public:
    DescriptorShortage() {
        // Keeps the loop below short where the process may open a great many descriptors.
        constexpr rlim_t Enough = 1024;
        getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lowered = saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again.
        lowered.rlim_cur = std::min(saved.rlim_cur, Enough);
        setrlimit(RLIMIT_NOFILE, &lowered);
        // Duplicates standard error until the system refuses, which leaves no number free below
        // the limit.
        for (int taken; (taken = dup(STDERR_FILENO)) >= 0;) held.push_back(taken);
    }
    // A copy would close the same descriptors a second time.
    DescriptorShortage(const DescriptorShortage&) = delete;
    DescriptorShortage& operator=(const DescriptorShortage&) = delete;
    ~DescriptorShortage() {
        for (const int descriptor : held) close(descriptor);
        setrlimit(RLIMIT_NOFILE, &saved);
    }

private:
    rlimit saved{};
    std::vector<int> held;
};

class SimpleHttpServerConnections : public Testing::ServerTest {
protected:
    SimpleHttpServerConnections() { server.StartServer(); }
};

TEST_F(SimpleHttpServerConnections, AnswerAClientThatFallsSilentWithItsTimeOut) {
    // Covers a client that sends nothing at all and one that stops in the middle of a header; both
    // are answered after the fixture's 300 milliseconds.
    for (const std::string_view sent : {"", "GET /ping HTTP/1.1\r\nHost:"}) {
        SCOPED_TRACE(sent);
        EXPECT_THAT(Answer(sent), AllOf(StartsWith("HTTP/1.1 400 Bad Request\r\n"),
                                        EndsWith("\r\n\r\nBad Request\nConnection timed out")));
    }
}

TEST_F(SimpleHttpServerConnections, AnswerARequestTooLargeWhileItIsStillBeingSent) {
    LoopbackClient client(server.port);
    const std::string flood =
        "GET / HTTP/1.1\r\nX: " + std::string(HttpRequest::MaxHeaderBytes * 3, 'a');
    std::size_t sent = 0;
    // Sending and stepping alternate, since the flood may not fit into the socket buffers at once.
    // The server may answer and end the connection before all of it is sent.
    EXPECT_TRUE(StepUntil([&] {
        sent += client.SendSome(std::string_view(flood).substr(sent));
        return client.Ended() || sent == flood.size();
    }));
    EXPECT_TRUE(StepUntil([&] { return client.Ended(); }));
    // Closing a TCP socket with unread input sends a reset, which can cost the client the answer.
    // The server must therefore end this connection in an orderly way although more was coming.
    EXPECT_FALSE(client.wasReset);
    EXPECT_THAT(client.received, EndsWith("\r\n\r\nBad Request\nHeader too large"));
}

TEST_F(SimpleHttpServerConnections, WarnOfAPeerThatResetsInMidAnswerAndGoOn) {
    server.RegisterRoute("GET /archive", [](const HttpRequest&) {
        // A body this large is meant to be still on its way when the client resets.
        return HttpResponse::Text(200, std::string(HttpRequest::MaxBodyBytes, 'z'));
    });
    // Longer than the fixture's, so that the write fails because of the reset and not because of
    // the time-out.
    server.timeout = std::chrono::seconds(5);
    LoopbackClient client(server.port);
    client.SendSome("GET /archive HTTP/1.1\r\n\r\n");
    // Ended is called for what it receives and its result is dropped; the wait ends with the first
    // bytes of the answer.
    EXPECT_TRUE(StepUntil([&] { return (client.Ended(), !client.received.empty()); }));
    client.Reset();
    EXPECT_TRUE(StepUntil([&] { return !log.problems.empty(); }));
    EXPECT_THAT(log.problems,
                Contains(ContainsRegex(R"(^\[HTTP\] Write error: .*(reset by peer|Broken pipe))")));
    EXPECT_THAT(Body("GET /ping HTTP/1.1\r\n\r\n"), StartsWith(R"({"ok":true,)"));
}

TEST_F(SimpleHttpServerConnections, WaitInTheListenQueueBeyondTheLimit) {
    // Outlasts the 10 seconds that StepUntil allows, so a silent client cannot free its place by
    // timing out.
    server.timeout = std::chrono::seconds(30);
    std::vector<std::unique_ptr<LoopbackClient>> silent;
    for (std::size_t i = 0; i < Server::MaxConnections; ++i) {
        silent.push_back(std::make_unique<LoopbackClient>(server.port));
    }
    LoopbackClient waiting(server.port);
    waiting.SendSome("GET /ping HTTP/1.1\r\n\r\n");
    StepFor(std::chrono::milliseconds(300));
    // The connection itself was taken by the listen queue, so the client sees neither an answer
    // nor an end.
    EXPECT_FALSE(waiting.Ended());
    EXPECT_EQ(waiting.received, "");

    // One that leaves makes room.
    silent.front()->Close();
    EXPECT_TRUE(StepUntil([&] { return waiting.Ended(); }));
    EXPECT_THAT(waiting.received, HasSubstr(R"({"ok":true,)"));
}

TEST_F(SimpleHttpServerConnections, GoOnAcceptingOnceDescriptorsAreFreeAgain) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers check memory and types through pipes, which the shortage "
                    "of descriptors refuses them";
#endif
    // Connects before the shortage begins, as the client needs a descriptor of its own.
    LoopbackClient waiting(server.port);
    waiting.SendSome("GET /ping HTTP/1.1\r\n\r\n");
    {
        const DescriptorShortage shortage;
        EXPECT_TRUE(StepUntil([&] {
            return std::ranges::any_of(log.problems, [](const std::string& line) {
                return line.starts_with("[HTTP] Accept loop error: ") &&
                       line.find("Too many open files") != std::string::npos;
            });
        }));
        // A failed accept is reported but must not stop the server.
        EXPECT_TRUE(server.IsRunning());
    }
    // The shortage ended with the block above, so the client still in the queue can now be
    // accepted and answered.
    EXPECT_TRUE(StepUntil([&] { return waiting.Ended(); }));
    EXPECT_THAT(waiting.received, HasSubstr(R"({"ok":true,)"));
}

TEST_F(SimpleHttpServerConnections, FailAtTheirNextStepOnceStoppedOrCloseWithTheServer) {
    LoopbackClient silent(server.port);
    LoopbackClient sending(server.port);
    sending.SendSome("POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\npart");
    // Gives the server time to accept both and begin reading before it is stopped.
    StepFor(std::chrono::milliseconds(50));
    server.StopServer();
    // Gives the waiting read something to return with, while the silent client has to run into its
    // time-out. Neither gets an answer, not even a 400.
    sending.SendSome("more");
    EXPECT_TRUE(StepUntil([&] { return silent.Ended() && sending.Ended(); }));
    EXPECT_EQ(silent.received, "");
    EXPECT_EQ(sending.received, "");

    // Those still open when the component goes are closed with it.
    server.timeout = std::chrono::seconds(30);
    server.StartServer();
    LoopbackClient open(server.port);
    open.SendSome("GET /ping HTTP/1.1\r\n");
    StepFor(std::chrono::milliseconds(50));
    Engine::Destroy(server);
    EXPECT_TRUE(StepUntil([&] { return open.Ended(); }));
    EXPECT_EQ(open.received, "");
}

}  // namespace
}  // namespace Game::Networking
