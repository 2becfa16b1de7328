#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// When a clip plays, in seconds. Its weight rises over `blendIn` and falls over `blendOut`; where
/// two clips of a track overlap, they cross-fade over the overlap instead.
struct ClipTiming {
    double start = 0;
    double duration = 0;
    double blendIn = 0;
    double blendOut = 0;

    double End() const { return start + duration; }
};

/// One evaluation of a track.
struct MixerFrame {
    double time = 0;
    std::span<const float> weights;  ///< One for each clip, in the order they were added.

    /// The clip of greatest weight, the earlier one on a tie; none when every weight is 0.
    std::optional<std::size_t> Strongest() const;
};

/// Applies a track to the scene. Each director makes its own, and keeps the track alive for it.
class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void ProcessFrame(const MixerFrame& frame) = 0;
};

/// One row of a timeline.
class Track {
public:
    virtual ~Track() = default;

    virtual std::unique_ptr<Mixer> CreateMixer() const = 0;
    /// When the last clip ends.
    virtual double Duration() const;

    std::size_t ClipCount() const { return timings.size(); }
    /// A clip holds from its start up to, but not at, its end.
    float Weight(std::size_t clip, double time) const;

protected:
    std::vector<ClipTiming> timings;
};

/// A track whose clips carry data. Derive from it and make a mixer that reads `Clips()`.
template <typename Clip>
class ClipTrack : public Track {
public:
    void AddClip(ClipTiming timing, Clip clip) {
        timings.push_back(timing);
        clips.push_back(std::move(clip));
    }
    std::span<const Clip> Clips() const { return clips; }

private:
    std::vector<Clip> clips;
};

}  // namespace Engine
