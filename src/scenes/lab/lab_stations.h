#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace Scenes {

/// The lab's stations, each at the room model's node of its name below `hall`; a room without a
/// node gets no such station, with a warning.

/// Along the bench: a cube to grab and force out of the hands, a spawner of numbered cubes, a pad
/// to poke that reports what the finger did, and a zone that takes a hand's ray away.
void AddBenchStations(Engine::Object& root, Engine::Object& hall);

/// On the plinths: a ball that jitters inside a sphere and one that flies about on a sphere.
void AddFloatingThings(Engine::Object& root, Engine::Object& hall);

/// On the walls: the pose board, a ray target, the robot's speech with a way to the gallery and a
/// log line, an additive scene load, and the older developer panel by the door.
void AddWallPanels(Engine::Object& root, Engine::Object& hall,
                   std::shared_ptr<Engine::AudioClip> robotSpeech, const std::string& productSite);

/// The node `name` below `hall`, or null with a warning.
Engine::Object* LabPlace(Engine::Object& hall, std::string_view name);

}  // namespace Scenes
