#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// Threads that run jobs, the highest priority first. Jobs not yet begun at its end are dropped.
class WorkerPool {
public:
    explicit WorkerPool(int threadCount);

    /// `job` must not throw.
    void Post(int priority, std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::multimap<int, std::function<void()>, std::greater<>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace Engine
