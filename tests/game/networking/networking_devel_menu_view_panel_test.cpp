/*
 * Drives the networking panel of the development menu against a real SimpleHttpServer and compares
 * what it shows as one string. The fixture builds the panel on an inactive page, and Show
 * activates that page and steps the world once so that the panel paints. Changes made afterwards,
 * by its buttons or directly on the server, become visible only after another Step.
 */
#include "game/networking/networking_devel_menu_view_panel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/ui/label.h"
#include "game/networking/simple_http_server.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::Networking::NetworkingDevelMenuViewPanel;
using Game::Networking::SimpleHttpServer;

class NetworkingPanel : public WorldTest {
protected:
    static NetworkingDevelMenuViewPanel& MakePanel() {
        Object& page = CreateObject("Networking");
        // The page stays inactive while the labels and buttons are assigned, so the panel is not
        // shown with its fields unset.
        page.SetActive(false);
        auto& panel = page.AddComponent<NetworkingDevelMenuViewPanel>();
        panel.serverStatusText = page.AddChild("Status").AddComponent<Label>();
        panel.serverInfoText = page.AddChild("Info").AddComponent<Label>();
        panel.startServerButton = page.AddChild("Start");
        panel.stopServerButton = page.AddChild("Stop");
        return panel;
    }

    static SimpleHttpServer& MakeServer(int port = 0) {
        auto& server = CreateObject("Server").AddComponent<SimpleHttpServer>();
        server.port = port;
        return server;
    }

    /// Status, info and the shown buttons: "start", "stop" or "".
    std::string Painted() const {
        // Both buttons active would read "startstop", so comparing the string also proves that the
        // other button is hidden.
        return panel.serverStatusText->Text() + " | " + panel.serverInfoText->Text() + " | " +
               (panel.startServerButton->ActiveSelf() ? "start" : "") +
               (panel.stopServerButton->ActiveSelf() ? "stop" : "");
    }

    void Show() {
        panel.GetObject().SetActive(true);
        Step();
    }

    NetworkingDevelMenuViewPanel& panel = MakePanel();
};

TEST_F(NetworkingPanel, WithoutAServerSaysSoAndOffersNoButton) {
    Show();
    EXPECT_EQ(Painted(), "False | No SimpleHttpServer instance found. | ");
    // With no server to act on, the clicks only have to return without throwing.
    panel.StartServerButtonClick();
    panel.StopServerButtonClick();
}

TEST_F(NetworkingPanel, FollowsTheServerAsItStartsAndStopsAndIsDestroyed) {
    SimpleHttpServer& server = MakeServer();
    Show();
    EXPECT_EQ(Painted(), "False |  | start");

    panel.StartServerButtonClick();
    Step();
    ASSERT_TRUE(server.IsRunning());
    // The port is read after the start, when the system's choice has replaced the 0 that
    // MakeServer set.
    EXPECT_EQ(Painted(),
              fmt::format("True | IP: {}\nPort: {} | stop",
                          fmt::join(SimpleHttpServer::GetLocalIPs(), ", "), server.port));

    // Stopped from elsewhere, as from its own button.
    server.StopServer();
    Step();
    EXPECT_EQ(Painted(), "False |  | start");

    Destroy(server.GetObject());
    Step(2);
    EXPECT_EQ(Painted(), "False | No SimpleHttpServer instance found. | ");
}

// Only a change of state repaints it while shown; showing it again always does.
TEST_F(NetworkingPanel, RepaintsWhenShownAgainEvenIfNothingChanged) {
    MakeServer();
    Show();
    // Serves as a marker: it survives as long as the panel does not repaint, and the repaint on
    // showing the page again wipes it out.
    panel.serverInfoText->SetText("stale");
    Step();
    EXPECT_EQ(panel.serverInfoText->Text(), "stale");
    panel.GetObject().SetActive(false);
    Show();
    EXPECT_EQ(Painted(), "False |  | start");
}

TEST_F(NetworkingPanel, AFailedStartThrowsAndLeavesTheStartButton) {
    SimpleHttpServer& first = MakeServer();
    first.StartServer();
    // Shares the port that the first server already holds, so its start has to fail.
    SimpleHttpServer& second = MakeServer(first.port);
    Show();
    // The throw also shows that the panel acts on the second server, since starting the first one
    // again would do nothing.
    EXPECT_ANY_THROW(panel.StartServerButtonClick());
    Step();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(Painted(), "False |  | start");
}

}  // namespace
}  // namespace Testing
