#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "cooker/core/digest.h"
#include "cooker/core/files.h"

namespace Cooker {

/// The cooked folder, with a ledger of what each of its files was made from.
class Output {
public:
    explicit Output(Path folder);

    /// Makes the file at `address` hold `bytes()`, unless it was last made from the same `key` and
    /// is untouched. Throws when two jobs claim one address. Any thread may call it.
    void Put(const std::string& address, const Digest& key,
             const std::function<std::string()>& bytes);

    /// Removes the files of earlier runs that this run did not put. Files that the cooker never
    /// made are left alone.
    void RemoveStale();

    void SaveLedger() const;

    int WrittenCount() const { return writtenCount; }

private:
    Path folder;
    std::mutex mutex;
    std::map<std::string, std::string> ledger;  ///< By address: the key, then the change stamp.
    std::set<std::string> claimed;
    int writtenCount = 0;
};

}  // namespace Cooker
