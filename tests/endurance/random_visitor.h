#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "support/visit.h"

namespace Testing {

/// A museum visitor who does anything at any moment, drawn from a seeded generator: points and
/// dwells on whatever is there, jumps, grabs, makes poses, opens and closes menus, changes between
/// hands and controllers, and leaves the scene in the middle of it all. Every so often it stops
/// to check that the visit can go on: it is not in the dark, it can point, and the scene menu
/// opens and closes. A failed check is a test failure that names the seed and the game time.
class RandomVisitor {
public:
    RandomVisitor(Visit& visit, std::uint32_t seed);

    /// Acts until `seconds` more of game time have passed.
    void Play(double seconds);

    /// How many acts it has done, and how many scene loads it has asked for.
    int Acts() const { return acts; }
    int Leaves() const { return leaves; }

private:
    enum class Hands { Controllers, Tracked };

    void Act();
    void Point();
    void Jump();
    void Grab();
    void MakePose();
    void ToggleMenu();
    void ChangeInput();
    void Leave();
    void LookAround();
    void Pause();

    /// Checks that hold whenever no load or fade is under way.
    void CheckTheVisitCanGoOn();
    void ExpectLight();
    void ExpectPointer() const;
    void ExpectMenuOpensAndCloses();
    bool Settled() const;

    /// Something that a visitor might aim at, or a point of the floor; none in an empty scene.
    std::optional<Engine::Vec3> SomethingToAimAt();
    std::optional<Engine::Vec3> SomewhereOnTheFloor();

    std::string Side();
    double Between(double low, double high);
    bool Chance(double probability);
    double Now() const;
    void Run(const std::string& lines);

    Visit& visit;
    std::uint32_t seed;
    std::mt19937 random;
    Hands hands = Hands::Controllers;
    double nextCheck = 0;
    int acts = 0;
    int leaves = 0;
};

/// A viewer's user, as random: drags, wheel turns, clicks and taps at any spot, pinches, and a
/// host that sends any command with any of the exhibits and their flags. It checks that a camera
/// still shows the exhibit, lit, after each burst.
class RandomViewerUser {
public:
    RandomViewerUser(Visit& visit, std::uint32_t seed);

    void Play(double seconds);

private:
    void Act();
    void ExpectAnExhibitInView();
    std::string ScreenPoint();

    Visit& visit;
    std::uint32_t seed;
    std::mt19937 random;
    std::vector<std::string> labels;
    double nextCheck = 0;
};

}  // namespace Testing
