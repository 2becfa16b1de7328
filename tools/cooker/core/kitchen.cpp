/*
 * Runs named jobs on a pool of threads and hands what they make to the output under an address and
 * a key. Jobs are queued with `Add`, before `Run` or from within a running job. One mutex guards
 * the queue, the counts and the log, and one condition variable wakes both the workers and the
 * progress display. A failed job is logged and counted while the others go on.
 */
#include "cooker/core/kitchen.h"

#include <chrono>
#include <filesystem>
#include <ostream>
#include <thread>

#include <fmt/core.h>

#include "cooker/core/mistake.h"

namespace Cooker {
namespace {

constexpr std::chrono::seconds ProgressPeriod{5};

// Matches whole path pieces, one or several: "en/robot" is in "speech/en/robot/hi", but "rob" is
// not.
bool HasPiece(const std::string& name, const std::string& piece) {
    return ("/" + name + "/").find("/" + piece + "/") != std::string::npos;
}

}  // namespace

Kitchen::Kitchen(CookOptions options, std::ostream& log)
    : options(std::move(options)),
      log(log),
      cache(this->options.cache),
      output(this->options.out) {}

void Kitchen::Add(const std::string& name, std::function<void()> work) {
    if (!options.only.empty() && !HasPiece(name, options.only)) return;
    const std::scoped_lock lock{mutex};
    waiting.push_back({name, std::move(work)});
    ++addedCount;
    // Wakes all, since a single wake-up might reach only the progress display.
    changed.notify_all();
}

void Kitchen::Write(const std::string& address, std::string_view bytes) {
    output.Put(address, Digest{"bytes", bytes}, [&] { return std::string{bytes}; });
}

void Kitchen::Copy(const std::string& address, const Path& file) {
    // The stamp stands in for the contents, so the key is found without reading the file.
    output.Put(address, Digest{"copy", ChangeStamp(file)}, [&] { return ReadFile(file); });
}

void Kitchen::Make(const std::string& address, const Digest& key, const Maker& make) {
    // Keeps the address's extension, such as "made.mp3", because programs like ffmpeg pick the
    // format by it.
    const Path name = "made" + Path{address}.extension().string();
    const auto fill = [&](const Path& folder) {
        make(folder / name);
        // A program that could not write, such as on a full disk, may still end as if it had;
        // what it left must not be kept as made.
        std::error_code missing;
        // For a missing file the size is not 0 but the largest value, with `missing` set, so both
        // are tested.
        if (std::filesystem::file_size(folder / name, missing) == 0 || missing) {
            throw std::runtime_error(address + ": nothing was made");
        }
    };
    output.Put(address, key, [&] { return ReadFile(Cached(key, fill) / name); });
}

void Kitchen::Note(const std::string& text) {
    const std::scoped_lock lock{mutex};
    log << "note: " << text << std::endl;
}

// Takes the mutex itself, so the caller must not hold it.
void Kitchen::Report(const std::exception& failure) {
    const std::scoped_lock lock{mutex};
    log << "error: " << failure.what() << std::endl;
    ++failureCount;
}

bool Kitchen::Run() {
    if (addedCount == 0 && !options.only.empty()) {
        Report(std::runtime_error("nothing is called " + options.only));
    }
    const auto start = std::chrono::steady_clock::now();
    {
        // The system may report 0 threads when it cannot tell. Leaving this block joins the
        // workers, so the counts are read without the lock afterwards.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) worker = std::jthread{[this] { Work(); }};
        ShowProgress();
    }
    // After a failure or a partial run, files of jobs that did not finish or were left out would
    // look stale.
    if (failureCount == 0 && options.only.empty()) output.RemoveStale();
    output.SaveLedger();

    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    log << fmt::format("Cooked {} files in {:.1f} s", output.WrittenCount(), spent.count());
    if (failureCount > 0) log << "; errors: " << failureCount;
    log << std::endl;
    return failureCount == 0;
}

void Kitchen::Work() {
    std::unique_lock lock{mutex};
    while (true) {
        // A running job may still add others.
        changed.wait(lock, [this] { return !waiting.empty() || finishedCount == addedCount; });
        // Nothing waits and every added job is finished, so none can add more.
        if (waiting.empty()) return;
        {
            // The job is destroyed in this scope, so whatever it captured is released before the
            // lock is taken again and the job counts as finished.
            const Job job = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            Attempt(job);
        }
        lock.lock();
        if (++finishedCount == addedCount) changed.notify_all();
    }
}

void Kitchen::Attempt(const Job& job) {
    try {
        job.work();
    } catch (const Mistake& mistake) {
        Report(mistake);
    } catch (const std::exception& failure) {
        Report(std::runtime_error(job.name + ": " + failure.what()));
    }
}

void Kitchen::ShowProgress() {
    std::unique_lock lock{mutex};
    while (
        !changed.wait_for(lock, ProgressPeriod, [this] { return finishedCount == addedCount; })) {
        log << fmt::format("Cooking: {} of {} jobs done", finishedCount, addedCount) << std::endl;
    }
}

}  // namespace Cooker
