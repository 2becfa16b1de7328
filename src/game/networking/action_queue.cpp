/*
 * Keeps a linked stack whose head is the newest node: adding pushes with compare-and-swap, and
 * draining detaches the whole chain at once and reverses it.
 */
#include "game/networking/action_queue.h"

#include <memory>
#include <utility>

#include "engine/system/failure.h"

namespace Game::Networking {

ActionQueue::~ActionQueue() {
    for (Node* node = TakeAll(); node;) delete std::exchange(node, node->next);
}

void ActionQueue::Add(std::function<void()> action) {
    auto* node = new Node{std::move(action), newest.load()};
    // A failed exchange writes the current head into `node->next`, so the retry needs no body.
    while (!newest.compare_exchange_weak(node->next, node)) {
    }
}

void ActionQueue::Drain() {
    for (Node* next = TakeAll(); next; next = next ? next : TakeAll()) {
        const std::unique_ptr<Node> node(std::exchange(next, next->next));
        try {
            if (node->action) node->action();
        } catch (...) {
            Engine::LogCurrentException("A queued action");
        }
    }
}

ActionQueue::Node* ActionQueue::TakeAll() {
    Node* oldest = nullptr;
    // The chain C, B, A becomes A, B, C.
    for (Node* node = newest.exchange(nullptr); node;) {
        Node* older = std::exchange(node->next, oldest);
        oldest = std::exchange(node, older);
    }
    return oldest;
}

}  // namespace Game::Networking
