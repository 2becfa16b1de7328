/*
 * Shows the state of the `SimpleHttpServer` instance and passes button clicks on to it. A click
 * does not repaint: the next `Repaint` notices that the state differs from `lastState` and updates
 * labels and buttons together.
 */
#include "game/networking/networking_devel_menu_view_panel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/networking/simple_http_server.h"

namespace Game::Networking {

using namespace Engine;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void NetworkingDevelMenuViewPanel::StartServerButtonClick() {
    if (auto* server = SimpleHttpServer::Instance()) server->StartServer();
}

void NetworkingDevelMenuViewPanel::StopServerButtonClick() {
    if (auto* server = SimpleHttpServer::Instance()) server->StopServer();
}

void NetworkingDevelMenuViewPanel::OnEnable() {
    // `Unpainted` equals no real state, so enabling the panel repaints it even if the server has
    // not changed, which also refreshes the addresses.
    lastState = Unpainted;
    Repaint();
}

void NetworkingDevelMenuViewPanel::Repaint() {
    const SimpleHttpServer* server = SimpleHttpServer::Instance();
    // The missing server is ruled out first, since the other two states need the pointer.
    const State state = !server ? NoServer : server->IsRunning() ? Running : Stopped;
    if (state == lastState) return;
    lastState = state;
    SetText(serverStatusText, state == Running ? "True" : "False");
    switch (state) {
    case NoServer: SetText(serverInfoText, NoServerNotice); break;
    case Running:
        SetText(serverInfoText,
                fmt::format("IP: {}\nPort: {}", fmt::join(SimpleHttpServer::GetLocalIPs(), ", "),
                            server->port));
        break;
    default: SetText(serverInfoText, ""); break;
    }
    // Without a server both conditions are false, so neither button is offered.
    SetActiveIfAny(startServerButton, state == Stopped);
    SetActiveIfAny(stopServerButton, state == Running);
}

}  // namespace Game::Networking
