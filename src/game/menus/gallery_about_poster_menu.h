#pragma once

#include "engine/input/link.h"
#include "engine/scene/component.h"

namespace Game {

/// The two buttons of the gallery's poster. The recipe fills the addresses from the settings.
class GalleryAboutPosterMenu final : public Engine::Component {
public:
    std::string productSite;
    std::string makerSite;

    void OrvantaButtonClicked() { Engine::OpenLink(productSite); }
    void TavrixButtonClicked() { Engine::OpenLink(makerSite); }
};

}  // namespace Game
