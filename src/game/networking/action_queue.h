#pragma once

#include <atomic>
#include <functional>

namespace Game::Networking {

/// Actions that any thread may add and one thread runs. It takes no lock.
class ActionQueue {
public:
    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;
    ~ActionQueue();

    void Add(std::function<void()> action);

    /// Runs them in the order added, those added meanwhile too. One that throws is logged.
    void Drain();

private:
    struct Node {
        std::function<void()> action;
        Node* next = nullptr;
    };

    /// Empties the queue and gives its nodes, the oldest first.
    Node* TakeAll();

    std::atomic<Node*> newest = nullptr;
};

}  // namespace Game::Networking
