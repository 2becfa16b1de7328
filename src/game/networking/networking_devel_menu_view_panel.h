#pragma once

#include "engine/scene/ref.h"
#include "game/devel/devel_menu_view_panel.h"

namespace Engine {
class Label;
class Object;
}  // namespace Engine

namespace Game::Networking {

/// The one way to start and stop the development HTTP server. It shows whether the server runs,
/// and while it does the device's IPv4 addresses and the port; it follows the server frame by
/// frame, and repaints only when the state changes, so the addresses are those of that moment.
class NetworkingDevelMenuViewPanel final : public DevelMenuViewPanel {
public:
    static constexpr const char* NoServerNotice = "No SimpleHttpServer instance found.";

    Engine::Ref<Engine::Label> serverStatusText;
    Engine::Ref<Engine::Label> serverInfoText;
    Engine::Ref<Engine::Object> startServerButton;  ///< Shown while a server exists and is stopped.
    Engine::Ref<Engine::Object> stopServerButton;   ///< Shown while the server runs.

    /// A failed start leaves the server stopped, and throws to the caller.
    void StartServerButtonClick();
    void StopServerButtonClick();

private:
    enum State { Unpainted = -1, NoServer = 1, Running = 2, Stopped = 3 };

    void OnEnable() override;
    void Update() override { Repaint(); }
    void Repaint();

    int lastState = Unpainted;
};

}  // namespace Game::Networking
