#pragma once

#include <condition_variable>
#include <deque>
#include <iosfwd>

#include "cooker/core/cache.h"
#include "cooker/core/output.h"

namespace Cooker {

struct CookOptions {
    Path source;
    Path out;
    Path cache;
    /// When not empty, only the jobs that have this as their name or a piece of it: "speech",
    /// "wind_turbine", "exhibits/wind_turbine".
    std::string only;
};

/// Runs jobs on every core, and takes what they make into the cooked folder. An address is a path
/// in that folder. Jobs may call everything here but `Run`.
class Kitchen {
public:
    Kitchen(CookOptions options, std::ostream& log);

    /// The folder of the sources.
    const Path& Source() const { return options.source; }

    /// Queues a job under a path-like name ("pictures/logo"). A job that throws is reported and
    /// fails the run; the others still finish.
    void Add(const std::string& name, std::function<void()> work);

    /// Puts bytes that were cheap to make at `address`.
    void Write(const std::string& address, std::string_view bytes);

    void Copy(const std::string& address, const Path& file);

    /// Puts at `address` the file that `make` writes, calling it only if the cache lacks `key`.
    /// The file's folder is `make`'s own, for anything it needs on the way.
    void Make(const std::string& address, const Digest& key, const Maker& make);

    /// The cache's folder for `key`, filled by `fill` if it is new.
    Path Cached(const Digest& key, const Maker& fill) const { return cache.Entry(key, fill); }

    /// Tells the author something that does not fail the run.
    void Note(const std::string& text);

    /// Fails the run and lets the job go on.
    void Report(const std::exception& failure);

    /// Works until no job is left; false if any failed. A whole run without a failure also removes
    /// the files that are no longer made.
    bool Run();

private:
    struct Job {
        std::string name;
        std::function<void()> work;
    };

    void Work();
    void Attempt(const Job& job);
    void ShowProgress();

    CookOptions options;
    std::ostream& log;
    Cache cache;
    Output output;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    int addedCount = 0;
    int finishedCount = 0;
    int failureCount = 0;
};

}  // namespace Cooker
