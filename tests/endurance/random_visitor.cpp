/*
 * Drives a running visit with random acts, each written as script lines for `Visit`, and checks at
 * intervals that the visit still works. The two drivers share the picture and load helpers but
 * keep their own generator, seeded by the caller. Each loops until its share of game time is used
 * up or a fatal test failure is recorded, and puts a due check off while a load runs. The museum
 * visitor also remembers which kind of hands is in use, because the same act needs other script
 * lines for controllers than for tracked hands.
 */
#include "endurance/random_visitor.h"

#include <array>

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/input/screen.h"
#include "engine/interaction/grabbable.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/system/time.h"
#include "game/core/scene_loader.h"
#include "game/flags/flag3d.h"
#include "game/gallery/table_menu_button.h"
#include "game/interaction/laser_pointer.h"
#include "game/level/location_target.h"
#include "game/menus/in_game_menu.h"
#include "game/player/fade_panel.h"
#include "viewer/flags/flags_manager.h"

namespace Testing {
namespace {

using Engine::Vec3;

constexpr std::array Poses{"open",     "pinch",      "Rock", "Scissors", "Paper",
                           "ThumbsUp", "ThumbsDown", "Stop", "Point"};
/// Game seconds between the checks, which take a picture and work the menu.
constexpr double CheckEvery = 20;
/// A picture this dark on average is a visitor left in the dark: the museum's views average about
/// four times as bright.
constexpr double DarkestMean = 30;

// Objects that are inactive, themselves or through a parent, are left out, so acts are aimed at
// what is active now. The result is a snapshot of positions and does not follow objects that move
// later.
template <typename T>
std::vector<Vec3> PositionsOf() {
    std::vector<Vec3> positions;
    for (const T* found : Engine::FindAll<T>()) {
        if (found->GetObject().ActiveInHierarchy())
            positions.push_back(found->GetObject().Position());
    }
    return positions;
}

// The three channels weigh the same: a pixel of 30, 60, 90 counts as 60. An empty picture gives 0
// instead of a division by zero, and so fails the brightness check.
double MeanBrightness(const Engine::Picture& picture) {
    double sum = 0;
    for (const Engine::Color32& pixel : picture.pixels) sum += (pixel.r + pixel.g + pixel.b) / 3.0;
    return picture.pixels.empty() ? 0 : sum / static_cast<double>(picture.pixels.size());
}

std::string Where(std::uint32_t seed) {
    return fmt::format("seed {} at {:.1f} s", seed, Engine::Time::Now());
}

// With no scene loader there is no load to wait for, so the answer is false.
bool LoadRunning() {
    const Game::SceneLoader* loader = Game::SceneLoader::Instance();
    return loader && loader->Loading();
}

}  // namespace

RandomVisitor::RandomVisitor(Visit& visit, std::uint32_t seed)
    : visit(visit), seed(seed), random(seed) {}

// The end is tested between acts, so the last act may run past it. A due check waits until the
// scene has settled, and the next one is counted from the end of this one. `nextCheck` starts at
// 0, so the first check is due from the first act on. Failed EXPECT checks do not stop the loop; a
// failed ASSERT does.
void RandomVisitor::Play(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end && !::testing::Test::HasFatalFailure()) {
        Act();
        ++acts;
        if (Now() >= nextCheck && Settled()) {
            CheckTheVisitCanGoOn();
            nextCheck = Now() + CheckEvery;
        }
    }
}

// The limits are running sums, so an act's chance is the gap to the limit before it: 30% point,
// 15% jump, 8% grab. A roll of 0.47 passes the first two and grabs. A new act must shift the
// limits after it, and what is left above 0.90 goes to the pause.
void RandomVisitor::Act() {
    const double roll = Between(0, 1);
    if (roll < 0.30) return Point();
    if (roll < 0.45) return Jump();
    if (roll < 0.53) return Grab();
    if (roll < 0.63) return MakePose();
    if (roll < 0.71) return ToggleMenu();
    if (roll < 0.75) return ChangeInput();
    if (roll < 0.80) return Leave();
    if (roll < 0.90) return LookAround();
    Pause();
}

void RandomVisitor::Point() {
    const auto target = SomethingToAimAt();
    if (!target) return Pause();
    const std::string side = Side();
    const std::string aim = fmt::format("aim {} {} {} {}\n", side, target->x, target->y, target->z);
    // A dwell that fills a button's bar, or one cut short.
    const double dwell = Chance(0.6) ? Between(1.6, 3) : Between(0, 1.2);
    // Either way the script ends by letting go, so the next act does not start with the trigger
    // held or the hand pointing.
    if (hands == Hands::Controllers) {
        Run(aim + fmt::format("press {0} trigger\nwait {1}\nrelease {0} trigger", side, dwell));
    } else {
        Run(aim + fmt::format("pose {0} Point\nwait {1}\npose {0} open", side, dwell));
    }
}

void RandomVisitor::Jump() {
    const auto floor = SomewhereOnTheFloor();
    if (!floor) return Pause();
    const std::string side = Side();
    const std::string aim = fmt::format("aim {} {} {} {}\n", side, floor->x, floor->y, floor->z);
    if (hands == Hands::Controllers) {
        Run(aim + fmt::format("stick {0} 0 1\nwait {1}\nstick {0} 0 0", side, Between(0.2, 1.5)));
    } else {
        // Tracked hands have no stick, so the jump is aimed with one pose and followed by a
        // second, held for 0.2 seconds before the hand opens.
        Run(aim + fmt::format("pose {0} Paper\nwait {1}\npose {0} Rock\nwait 0.2\npose {0} open",
                              side, Between(0.2, 1.5)));
    }
}

void RandomVisitor::Grab() {
    std::vector<Vec3> pieces = PositionsOf<Engine::Grabbable>();
    if (pieces.empty()) return Point();
    // Both bounds of the distribution are included, hence size − 1. The empty list has to be dealt
    // with first, because 0 − 1 would wrap to the largest index.
    const Vec3 piece =
        pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    // With nothing else to aim at, the piece is carried to 0.3 above its own place.
    const auto away = SomethingToAimAt().value_or(piece);
    const std::string side = Side();
    const bool controllers = hands == Hands::Controllers;
    // Gives "press left grip" for controllers and "pose left pinch" for tracked hands; `letGo` is
    // built the same way.
    const std::string hold =
        (controllers ? "press " : "pose ") + side + (controllers ? " grip" : " pinch");
    const std::string letGo =
        (controllers ? "release " : "pose ") + side + (controllers ? " grip" : " open");
    Run(fmt::format("reach {0} {1} {2} {3}\n{4}\nwait {5}\nreach {0} {6} {7} {8}\n{9}", side,
                    piece.x, piece.y, piece.z, hold, Between(0.1, 1), away.x, away.y + 0.3f, away.z,
                    letGo));
}

void RandomVisitor::MakePose() {
    const std::string side = Side();
    const char* pose =
        Poses[std::uniform_int_distribution<std::size_t>(0, Poses.size() - 1)(random)];
    Run(fmt::format("pose {} {}\nwait {}", side, pose, Between(0.1, 3)));
    // In about three of ten cases the hand keeps its pose, so later acts also meet a hand that is
    // not open. `CheckTheVisitCanGoOn` opens both hands before it looks.
    if (Chance(0.7)) Run(fmt::format("pose {} open", side));
}

void RandomVisitor::ToggleMenu() {
    if (hands == Hands::Controllers) {
        // The nested choice gives "one" half of the time and "two" and "start" a quarter each.
        const char* button = Chance(0.5) ? "one" : (Chance(0.5) ? "two" : "start");
        Run(fmt::format("press {0} {1}\nwait {2}\nrelease {0} {1}", Side(), button,
                        Between(0.05, 0.5)));
    } else {
        Run(fmt::format("pose {0} ThumbsUp\nwait {1}\npose {0} open", Side(), Between(0.1, 1)));
    }
}

void RandomVisitor::ChangeInput() {
    // The field changes along with the script's input mode; later acts choose their lines by it.
    hands = hands == Hands::Controllers ? Hands::Tracked : Hands::Controllers;
    Run(hands == Hands::Controllers ? "input controllers" : "input hands");
}

void RandomVisitor::Leave() {
    // As a menu's choice or a scene flag would, at any moment, even while another load runs. A
    // table's model and a workshop's running machine are parts of other scenes, not places.
    std::vector<std::string> labels = Engine::Use<Engine::Catalogue>().SceneLabels();
    std::erase(labels, "Main");
    std::erase_if(labels, [](const std::string& label) {
        return label.ends_with("_small") || label.ends_with("_running");
    });
    if (labels.empty()) return Pause();
    const std::string& label =
        labels[std::uniform_int_distribution<std::size_t>(0, labels.size() - 1)(random)];
    // A departure is counted only when a loader was there to be asked, and it counts the request,
    // not a finished load.
    if (Game::SceneLoader* loader = Game::SceneLoader::Instance()) {
        loader->LoadScene(label);
        ++leaves;
    }
    // The wait may be close to 0, so the next act can fall in the middle of the load just asked
    // for.
    Run(fmt::format("wait {}", Between(0, 2)));
}

void RandomVisitor::LookAround() {
    const auto target = SomethingToAimAt();
    if (!target) return Pause();
    Run(fmt::format("look {} {} {}\nwait {}", target->x, target->y, target->z, Between(0.1, 2)));
}

void RandomVisitor::Pause() { Run(fmt::format("wait {}", Between(0.1, 4))); }

// A fade would make a good scene look dark, and the light check needs a main camera, so all three
// conditions must hold before the checks mean anything.
bool RandomVisitor::Settled() const {
    if (LoadRunning()) return false;
    for (const Game::FadePanel* fade : Engine::FindAll<Game::FadePanel>()) {
        if (fade->Fading()) return false;
    }
    return Engine::Camera::Main() != nullptr;
}

void RandomVisitor::CheckTheVisitCanGoOn() {
    // Whatever the visitor was doing is let go of first, as a visitor who stops would.
    Run("release left trigger\nrelease right trigger\nrelease left grip\nrelease right grip\n"
        "stick left 0 0\nstick right 0 0\npose left open\npose right open\nwait 1");
    // Letting go, and the second of waiting after it, can itself set off a load or a fade, so the
    // question is asked again. If the answer is no, this round is skipped and `Play` sets the next
    // one as usual.
    if (!Settled()) return;
    ExpectLight();
    ExpectPointer();
    ExpectMenuOpensAndCloses();
}

void RandomVisitor::ExpectLight() {
    const Engine::Camera* camera = Engine::Camera::Main();
    // A failed ASSERT returns from this method before the camera is dereferenced, and `Play` then
    // ends its loop on the fatal failure.
    ASSERT_NE(camera, nullptr) << Where(seed);
    const Engine::Picture picture = Engine::Use<Engine::Renderer>().Render(*camera, {64, 36});
    EXPECT_GT(MeanBrightness(picture), DarkestMean) << "in the dark, " << Where(seed);
}

void RandomVisitor::ExpectPointer() const {
    int pointing = 0;
    for (const Game::LaserPointer* laser : Engine::FindAll<Game::LaserPointer>()) {
        // The truth value adds 0 or 1, so this counts the lasers that are both active and enabled;
        // one is enough.
        pointing += laser->GetObject().ActiveInHierarchy() && laser->PointerEnabled();
    }
    EXPECT_GT(pointing, 0) << "no laser can point, " << Where(seed);
}

// Works from whatever state the menu is in. One held open is left alone, one already open is
// toggled once and must close, and otherwise the menu is toggled twice and must open and then
// close. The state is read afresh after each toggle, since game time passes in between.
void RandomVisitor::ExpectMenuOpensAndCloses() {
    // A tutorial's video keeps its menu up on purpose, and may open it at any moment.
    const auto heldOpen = [] {
        const Game::InGameMenu* open = Game::InGameMenu::OpenedInstance();
        return open && open->closeLock;
    };
    const auto expectClosed = [&] {
        // A menu that became locked open during the toggle also passes.
        EXPECT_TRUE(Game::InGameMenu::OpenedInstance() == nullptr || heldOpen())
            << "the menu stays, " << Where(seed);
    };
    // Uses the left hand in both modes and waits half a second after letting go, before the state
    // is read.
    const auto toggle = [this] {
        Run(hands == Hands::Controllers ? "press left one\nwait 0.1\nrelease left one\nwait 0.5"
                                        : "pose left ThumbsUp\nwait 0.3\npose left open\nwait 0.5");
    };
    if (heldOpen()) return;
    if (Game::InGameMenu::OpenedInstance()) {
        toggle();
        return expectClosed();
    }
    for (const Game::InGameMenu* menu : Engine::FindAll<Game::InGameMenu>()) {
        if (menu->isDefaultGameMenu && menu->openLock) return;  // Locked while a tour asks.
    }
    toggle();
    ASSERT_NE(Game::InGameMenu::OpenedInstance(), nullptr) << "no menu opens, " << Where(seed);
    toggle();
    expectClosed();
}

// All kinds go into one list and each entry has the same chance, so a scene with 9 flags and 1
// button aims at a flag nine times in ten.
std::optional<Vec3> RandomVisitor::SomethingToAimAt() {
    std::vector<Vec3> targets = PositionsOf<Game::Flag3D>();
    for (const Vec3 position : PositionsOf<Game::TableMenuButton>()) targets.push_back(position);
    for (const Vec3 position : PositionsOf<Engine::PointableElement>()) targets.push_back(position);
    if (targets.empty()) return std::nullopt;
    return targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random)];
}

std::optional<Vec3> RandomVisitor::SomewhereOnTheFloor() {
    const std::vector<Vec3> spots = PositionsOf<Game::LocationTarget>();
    if (spots.empty()) return std::nullopt;
    const Vec3 spot =
        spots[std::uniform_int_distribution<std::size_t>(0, spots.size() - 1)(random)];
    // Moves up to 4 along x and z and keeps the spot's height, so a jump can go beyond the marked
    // locations themselves.
    const Vec3 near = spot + Vec3{Between(-4, 4), 0, Between(-4, 4)};
    // Now and then somewhere no floor is, which the jump must refuse.
    if (Chance(0.2)) return near;
    // When navigation finds no position near the moved point, the marked spot itself is used.
    return Engine::Navigation::SamplePosition(near, 3).value_or(spot);
}

std::string RandomVisitor::Side() { return Chance(0.5) ? "left" : "right"; }

double RandomVisitor::Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A probability of 0.7 holds for draws below 0.7, about seven in ten.
bool RandomVisitor::Chance(double probability) { return Between(0, 1) < probability; }

double RandomVisitor::Now() const { return Engine::Time::Now(); }

void RandomVisitor::Run(const std::string& lines) { visit.Play(lines); }

// The labels are read once, here, while `RandomVisitor::Leave` reads them for each departure. The
// "_small" and "_running" scenes stay in this list.
RandomViewerUser::RandomViewerUser(Visit& visit, std::uint32_t seed)
    : visit(visit), seed(seed), random(seed) {
    labels = Engine::Use<Engine::Catalogue>().SceneLabels();
    std::erase(labels, "Main");
}

void RandomViewerUser::Play(double seconds) {
    const double end = Engine::Time::Now() + seconds;
    while (Engine::Time::Now() < end && !::testing::Test::HasFatalFailure()) {
        Act();
        // A check that falls due during a load is put off, not dropped: `nextCheck` moves on only
        // after a check has been made.
        if (Engine::Time::Now() >= nextCheck && !LoadRunning()) {
            visit.Play("wait 1");
            ExpectAnExhibitInView();
            nextCheck = Engine::Time::Now() + CheckEvery;
        }
    }
}

// The limits are running sums again: 25% drags, 10% wheel turns, 20% clicks, 15% touches, 25% host
// commands and 5% plain waiting.
void RandomViewerUser::Act() {
    const double roll = std::uniform_real_distribution<double>(0, 1)(random);
    // Gives an index from 0 to count − 1, so `count` must not be 0.
    const auto any = [this](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto wait = [this] { return std::uniform_real_distribution<double>(0, 1.5)(random); };
    if (roll < 0.25) {
        const char* button = any(2) == 0 ? "left" : "right";
        // The button goes down at the first point, is dragged to a second, rests there, and comes
        // up at a third.
        visit.Play(
            fmt::format("mouse {1}\npress mouse {0}\nmouse {2}\nwait {3}\nmouse {4}\n"
                        "release mouse {0}",
                        button, ScreenPoint(), ScreenPoint(), wait(), ScreenPoint()));
    } else if (roll < 0.35) {
        // Indices 0 to 8 become wheel steps from −4 to 4, with 0 among them. The cast comes before
        // the subtraction because an unsigned 0 − 4 would wrap.
        visit.Play(fmt::format("wheel {}\nwait {}", static_cast<int>(any(9)) - 4, wait()));
    } else if (roll < 0.55) {
        visit.Play(fmt::format("mouse {0}\npress mouse left\nrelease mouse left\nwait {1}",
                               ScreenPoint(), wait()));
    } else if (roll < 0.70) {
        // One finger, or two that pinch or slide.
        const bool two = any(2) == 0;
        // The second finger comes down while the first is held and lifts before it, so a pinch
        // begins and ends as a one-finger touch. Both are lifted by the end, which leaves no
        // finger down for the next act.
        std::string lines = fmt::format("touch 0 {}\n", ScreenPoint());
        if (two) lines += fmt::format("touch 1 {}\n", ScreenPoint());
        lines += fmt::format("touch 0 {}\n", ScreenPoint());
        if (two) lines += fmt::format("touch 1 {}\ntouch 1 up\n", ScreenPoint());
        visit.Play(lines + fmt::format("touch 0 up\nwait {}", wait()));
    } else if (roll < 0.95) {
        std::vector<std::string> flags;
        // Both the manager and its list of flags may be absent; the host then asks for a flag
        // called "none".
        if (const Viewer::FlagsManager* manager = Viewer::FlagsManager::Instance()) {
            if (const auto all = manager->Flags()) {
                for (const auto& flag : *all) flags.push_back(flag->GetFlagJson().id);
            }
        }
        const std::string flag = flags.empty() ? "none" : flags[any(flags.size())];
        // All six commands are built before one is picked, so the label and both True or False
        // values are drawn whichever command is sent.
        const std::array<std::string, 6> commands{
            "LoadScene " + labels[any(labels.size())],
            "SelectFlag " + flag,
            "SetSceneDefaultView",
            std::string("ToggleFlagsVisibility ") + (any(2) ? "True" : "False"),
            std::string("ToggleLoopAnimationVisibility ") + (any(2) ? "True" : "False"),
            "DetailPopupClosed"};
        visit.Play(fmt::format("host {}\nwait {}", commands[any(commands.size())], wait()));
    } else {
        // Three times the usual wait, so up to 4.5 seconds.
        visit.Play(fmt::format("wait {}", wait() * 3));
    }
}

void RandomViewerUser::ExpectAnExhibitInView() {
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr) << Where(seed);
    const Engine::Picture picture = Engine::Use<Engine::Renderer>().Render(*camera, {64, 36});
    EXPECT_GT(MeanBrightness(picture), DarkestMean) << "in the dark, " << Where(seed);
}

// Gives "x y", ready to follow a mouse or touch command. Shares of 0.25 and 0.5 on a 1280 by 720
// screen give "320 360". The size is read at each call, so the point fits the screen as it is
// then.
std::string RandomViewerUser::ScreenPoint() {
    const Engine::Vec2 size = Engine::ScreenSize();
    std::uniform_real_distribution<float> share(0, 1);
    return fmt::format("{} {}", share(random) * size.x, share(random) * size.y);
}

}  // namespace Testing
