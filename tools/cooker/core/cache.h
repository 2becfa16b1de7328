#pragma once

#include <functional>

#include "cooker/core/digest.h"
#include "cooker/core/files.h"

namespace Cooker {

/// Makes what belongs at the path that it is given, or throws.
using Maker = std::function<void(const Path&)>;

/// Finished work, one folder for each key. Any number of threads and cookers may share it, and it
/// may be deleted whenever none is running.
class Cache {
public:
    explicit Cache(Path folder);

    /// The folder of `key`. If there is none yet, `fill` fills an empty one; whoever asks for the
    /// same key meanwhile waits for it. Nothing is kept of a `fill` that throws.
    Path Entry(const Digest& key, const Maker& fill) const;

private:
    Path folder;
};

}  // namespace Cooker
