#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/label.h"
#include "game/devel/devel_menu.h"
#include "game/networking/networking_devel_menu_view_panel.h"
#include "game/networking/simple_http_server.h"
#include "support/visit.h"

namespace Testing {
namespace {

constexpr const char* Click = "press right trigger\nwait 0.1\nrelease right trigger\nwait 0.2\n";

std::string ClickOn(const std::string& name) {
    return "aim right \"DevelMenu/Content/" + name + "\"\nwait 0.2\n" + Click;
}

// Held for two seconds, One and Two open the menu on its first tab, in place of the scene menu
// that the first of them opened; the rendering page's buttons
// change what is drawn, and the networking page starts and stops the server.
TEST(DevelMenuVisit, OpensOnHeldButtonsAndItsPagesWorkTheRendererAndTheServer) {
    // Away from the gallery, whose first visit plays the video tutorial in a menu of its own.
    Visit visit{{.scene = "wind_turbine"}};
    visit.Play(
        "until \"SceneLoaded\"\ninput controllers\nwait 0.5\n"
        "press left one\npress left two\nwait 2.1\nrelease left one\nrelease left two\nwait 0.2");
    const auto* menu = Engine::Find<Game::DevelMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Opened());
    EXPECT_EQ(menu->versionText->Text().rfind("version ", 0), 0u);

    auto& resolution = Engine::Use<Engine::Renderer>().resolution;
    const float viewport = resolution.viewportScale;
    visit.Play(ClickOn("Tabs/Rendering Tab") + ClickOn("Pages/Rendering/Viewport Minus"));
    EXPECT_FLOAT_EQ(resolution.viewportScale, viewport - 0.05f);
    visit.Play(ClickOn("Pages/Rendering/Viewport Plus"));
    EXPECT_FLOAT_EQ(resolution.viewportScale, viewport);

    auto* server = Game::Networking::SimpleHttpServer::Instance();
    ASSERT_NE(server, nullptr);
    server->port = 0;  // Any free port, so that nothing else listening can get in the way.
    visit.Play(ClickOn("Tabs/Networking Tab") + ClickOn("Pages/Networking/Start Server"));
    EXPECT_TRUE(server->IsRunning());
    const auto* page = Engine::Find<Game::Networking::NetworkingDevelMenuViewPanel>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->serverStatusText->Text(), "True");
    visit.Play(ClickOn("Pages/Networking/Stop Server"));
    EXPECT_FALSE(server->IsRunning());
    EXPECT_EQ(page->serverStatusText->Text(), "False");
}

}  // namespace
}  // namespace Testing
