#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/menus/in_game_menu.h"

namespace Engine {
class Label;
class Object;
}  // namespace Engine

namespace Game {

class CategoryButtonsList;
class LocationsViewer;
class SceneMenuConfig;
class TutorialUI;

/// A level's menu of locations: a column of categories, a carousel of the chosen category's
/// locations, a way back to the gallery and the video tutorial. It opens and closes through the
/// `InGameMenu` on its object, and closes itself when the player walks away from it.
///
/// Every closing, by whatever path, ends a tutorial that plays. A menu opened only to show the
/// tutorial closes when the tutorial ends or is skipped.
class SceneMenu final : public Engine::Component, public InGameMenuListener {
public:
    /// Metres from the player's feet beyond which an open menu closes.
    static constexpr float MaxPlayerDistance = 2.0f;
    /// How long the content shows at first, so that it is laid out before its first opening.
    static constexpr float HideContentDelay = 0.1f;

    Engine::Ref<CategoryButtonsList> categoryButtonsList;
    Engine::Ref<LocationsViewer> locationsViewer;
    Engine::Ref<Engine::Object> exitControls;      ///< Hidden in the gallery room.
    Engine::Ref<Engine::Object> menuUIGameObject;  ///< The categories and the carousel.
    Engine::Ref<TutorialUI> tutorialUI;
    Engine::Ref<Engine::Object> openTutorialButton;
    Engine::Ref<Engine::Object> closeTutorialButton;
    Engine::Ref<Engine::Label> closeTutorialButtonText;

    bool Opened() const;
    /// Opens or closes it, silently, unless it is so already.
    void SetOpened(bool value);
    void Open();
    void Close();
    bool OpenedAsVideoTutorial() const { return openedAsVideoTutorial; }
    const SceneMenuConfig* Config() const { return config.Get(); }

    /// Builds the category buttons and selects the first category.
    void Init(SceneMenuConfig& sceneMenuConfig);
    void SelectCategory(const std::string& category);
    void SelectFirstCategory();

    /// Opens the menu for the video tutorial alone, which closes it when it ends.
    void OpenAndPlayTutorial();
    void PlayVideoTutorial();
    void CloseVideoTutorial();
    void UpdateSkipText();
    /// Hides the content without the ceremony of a closing, unless the menu has been opened.
    void HideContent();

    void TutorialButtonClicked();
    /// Also called when the tutorial's video ends.
    void ExitTutorialButtonClicked();
    /// Closes the menu and goes back to the gallery room.
    void ExitButtonClicked();

    void OnOpen() override {}
    void OnClose() override;

private:
    static constexpr float SkipTextDelay = 0.001f;

    void Awake() override;
    void Start() override;
    void Update() override;

    Engine::Ref<InGameMenu> inGameMenu;
    Engine::Ref<SceneMenuConfig> config;
    bool openedAsVideoTutorial = false;
};

}  // namespace Game
