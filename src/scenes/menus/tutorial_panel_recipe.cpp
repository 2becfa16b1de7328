/*
 * Builds the tutorial's panel under the given area and returns its TutorialUI with the video
 * player, sound, image and notice filled in. A black backdrop of the video's shape is fitted into
 * the room and the picture stretched over it. The player draws into a render texture that the
 * image shows, so the two meet only in that texture.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "game/tutorial/tutorial_ui.h"
#include "scenes/menus/menu_looks.h"
#include "scenes/menus/scene_menu_parts.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace MenuLooks;

constexpr float VideoAspect = 16.0f / 9;
constexpr float Rounding = 10;
constexpr float NoticeSize = 20, NoticeMargin = 40;

}  // namespace

Game::TutorialUI& BuildTutorialPanel(Object& area, Vec2 roomTopLeft, Vec2 roomSize) {
    Object& panel = area.AddChild("Tutorial");
    RectOf(panel).Stretch();
    auto& tutorial = panel.AddComponent<Game::TutorialUI>();

    // The largest 16:9 rectangle that the room holds. A room of 320 by 90 is wider than that, so
    // its height rules and gives 160 by 90; one of 160 by 120 is bound by its width and gives 160
    // by 90 too.
    const Vec2 size = roomSize.x / roomSize.y > VideoAspect
                          ? Vec2{roomSize.y * VideoAspect, roomSize.y}
                          : Vec2{roomSize.x, roomSize.x / VideoAspect};
    // Half of the spare space goes on each side: 160 by 90 in a room of 160 by 120 starts 15
    // lower. Down is positive here but negative for Place, hence the minus below.
    const Vec2 topLeft = roomTopLeft + (roomSize - size) / 2.0f;
    Object& screen = panel.AddChild("Screen");
    RectOf(screen).Place(Anchor::TopLeft, {topLeft.x, -topLeft.y}, size);
    auto& backdrop = screen.AddComponent<Image>();
    backdrop.SetSprite(Sprite::Disc());
    backdrop.SetCornerSize(Rounding);
    backdrop.SetColor(Colors::Black);
    backdrop.raycastTarget = false;

    auto texture = std::make_shared<RenderTexture>();
    auto& player = panel.AddComponent<VideoPlayer>();
    player.targetTexture = texture;
    tutorial.videoPlayer = player;
    auto& sound = panel.AddComponent<AudioSource>();
    sound.spatial = false;
    tutorial.audioSource = sound;

    Object& video = screen.AddChild("Video");
    RectOf(video).Stretch();
    auto& image = video.AddComponent<RawImage>();
    image.SetTexture(texture);
    image.raycastTarget = false;
    tutorial.videoImage = image;

    Label& notice = AddText(screen, "Unavailable", "Menu.Tutorial.Unavailable", NoticeSize);
    RectOf(notice).Stretch(Vec2{NoticeMargin});
    // Starts hidden; the TutorialUI gets the label so that it can be shown later.
    notice.GetObject().SetActive(false);
    tutorial.unavailableText = notice;
    return tutorial;
}

}  // namespace Scenes
