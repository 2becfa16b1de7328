#pragma once

#include <deque>

#include "runtime.h"

namespace TestXr {

/// The GL textures of one swapchain, and which of them the program holds.
struct Swapchain : Object {
    Session* session = nullptr;
    std::int64_t format = 0;
    XrExtent2Di size{};
    std::vector<unsigned> textures;
    std::deque<std::uint32_t> acquired;  ///< Oldest first.
    bool waited = false;                 ///< For the oldest acquired image.
    std::uint32_t next = 0;
    int released = -1;  ///< The image released last, which a layer shows.

    /// A rectangle of the released image. Needs the session's context current.
    Picture Read(const XrRect2Di& rect) const;
};

}  // namespace TestXr
