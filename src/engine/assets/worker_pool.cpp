/*
 * Runs jobs from one map, shared under the mutex, on threads that sleep until a job or a stop
 * request comes.
 */
#include "engine/assets/worker_pool.h"

namespace Engine {

WorkerPool::WorkerPool(int threadCount) {
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void WorkerPool::Post(int priority, std::function<void()> job) {
    {
        const std::lock_guard lock(mutex);
        jobs.emplace(priority, std::move(job));
    }
    posted.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex);
        posted.wait(lock, stop, [this] { return !jobs.empty(); });
        if (stop.stop_requested()) return;
        // Jobs of equal priority start in the order posted, as emplace puts equal keys last.
        const auto job = jobs.extract(jobs.begin());
        lock.unlock();
        job.mapped()();
    }
}

}  // namespace Engine
