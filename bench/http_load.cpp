#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "game/networking/simple_http_server.h"
#include "measurement.h"
#include "museum_run.h"
#include "ping_clients.h"

namespace Bench {
namespace {

using Server = Game::Networking::SimpleHttpServer;

constexpr int Clients = 64;
constexpr int WarmUpFrames = 2 * 72;
constexpr int CountedFrames = 5 * 72;
/// For the clients to finish the pings in hand once asked to stop, the slowest taking its patience.
constexpr double StoppingTime = PingClients::PatienceSeconds + 5;

struct HttpLoad {
    double pingsPerSecond = 0;
    double longestFrameMs = 0;
};

/// The gallery, at a headset's pace, while 64 loopback clients ping the program's server as fast
/// as it answers. Headless frames draw nothing, so a frame's time is its time less drawing.
HttpLoad MeasureHttpLoad() {
    using Clock = std::chrono::steady_clock;
    MuseumRun run{MuseumRun::Loads::AsHeadset};
    // Tables that are still loading have hitches of their own.
    run.FillTables();
    if (!Server::Instance()) throw std::runtime_error("the program made no HTTP server");
    Server& server = *Server::Instance();
    // Any free port, so that the benchmark can run beside anything that holds the usual one.
    server.port = 0;
    // One log line a request would measure the log, not the server.
    server.logRequests = false;
    server.StartServer();

    PingClients clients(server.port, Clients);
    run.Step(WarmUpFrames);
    const std::uint64_t answeredBefore = clients.Answered();
    const Clock::time_point start = Clock::now();
    HttpLoad load;
    for (int frame = 0; frame < CountedFrames; ++frame) {
        load.longestFrameMs = std::max(load.longestFrameMs, run.TimedStep());
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    load.pingsPerSecond = static_cast<double>(clients.Answered() - answeredBefore) / took.count();

    clients.Stop();
    run.StepUntil([&] { return clients.Stopped(); }, StoppingTime, "the clients did not stop");
    if (clients.Failed() > 0) {
        throw std::runtime_error(fmt::format("{} pings failed, {} of them waiting over {} s",
                                             clients.Failed(), clients.TimedOut(),
                                             PingClients::PatienceSeconds));
    }
    server.StopServer();
    return load;
}

/// Both figures come from one run, which takes its time.
const HttpLoad& Load() {
    static const HttpLoad load = MeasureHttpLoad();
    return load;
}

const Measurement pings{"http_pings_per_second", [] { return Load().pingsPerSecond; }};
const Measurement hitch{"http_hitch_ms", [] { return Load().longestFrameMs; }};

}  // namespace
}  // namespace Bench
