#pragma once

#include <algorithm>

#include "engine/timeline/track.h"

namespace Engine {

/// Tracks that play side by side. A recipe builds one, binds its tracks to the scene's objects and
/// hands it to a `Director`.
class Timeline {
public:
    /// Seconds; the timeline lasts at least this long, even with nothing on it.
    double minimumDuration = 0;

    template <typename T, typename... Args>
    T& AddTrack(Args&&... args) {
        return static_cast<T&>(
            *tracks.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    std::span<const std::unique_ptr<Track>> Tracks() const { return tracks; }

    double Duration() const {
        double duration = minimumDuration;
        for (const auto& track : tracks) duration = std::max(duration, track->Duration());
        return duration;
    }

private:
    std::vector<std::unique_ptr<Track>> tracks;
};

}  // namespace Engine
