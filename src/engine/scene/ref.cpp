/*
 * Lends each referent a counter on the first request and takes it back when the referent ends.
 * Counters are reused but not freed, so an old handle can still read its own.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct GenerationPool {
    std::deque<std::uint32_t> counters;
    std::vector<std::uint32_t*> spare;
};

// Never destroyed, because static handles may be read until the process ends.
GenerationPool& Pool() {
    static auto* pool = new GenerationPool;
    return *pool;
}

}  // namespace

Referent::~Referent() {
    if (!generation) return;
    // A handle that expected 0 now finds 1, and stays null when another referent takes the counter
    // over.
    ++*generation;
    Pool().spare.push_back(generation);
}

const std::uint32_t* Referent::Generation() const {
    if (generation) return generation;
    GenerationPool& pool = Pool();
    if (pool.spare.empty()) return generation = &pool.counters.emplace_back(0);
    generation = pool.spare.back();
    pool.spare.pop_back();
    return generation;
}

void ThrowNullRef() { throw std::logic_error("a required reference is not set or is gone"); }

}  // namespace Engine
