/*
 * Keeps a ledger of the cooked files, so that unchanged ones are not written again. Put claims an
 * address and updates its record; RemoveStale then drops what was not claimed, and SaveLedger
 * stores the rest for the next run. These last two take no lock, so they must not overlap a Put.
 */
#include "cooker/core/output.h"

#include <fstream>

namespace Cooker {
namespace {

constexpr const char* LedgerName = ".ledger";

}  // namespace

Output::Output(Path folder) : folder(std::move(folder)) {
    std::ifstream stream{this->folder / LedgerName};
    // A line is split at its first space, so an address may hold spaces but a record may not.
    for (std::string record, address;
         std::getline(stream, record, ' ') && std::getline(stream, address);) {
        ledger[address] = record;
    }
}

void Output::Put(const std::string& address, const Digest& key,
                 const std::function<std::string()>& bytes) {
    const Path file = folder / address;
    const auto record = [&] { return key.Hex() + "@" + ChangeStamp(file); };
    {
        const std::string present = record();
        const std::scoped_lock lock{mutex};
        // An unchanged file is claimed too, or RemoveStale would delete it.
        if (!claimed.insert(address).second) throw std::runtime_error(address + " is made twice");
        const auto known = ledger.find(address);
        if (known != ledger.end() && known->second == present) return;
    }
    WriteFile(file, bytes());
    const std::scoped_lock lock{mutex};
    // The stamp is taken again because the write has changed the file.
    ledger[address] = record();
    ++writtenCount;
}

void Output::RemoveStale() {
    std::erase_if(ledger, [this](const auto& entry) {
        if (claimed.contains(entry.first)) return false;
        // The file, then each folder that it leaves empty.
        std::error_code notEmpty;
        // For "a/b" this removes the file, then "a" if that is now empty; the first failure ends
        // the climb.
        for (Path path = entry.first; !path.empty() && !notEmpty; path = path.parent_path()) {
            std::filesystem::remove(folder / path, notEmpty);
        }
        return true;
    });
}

void Output::SaveLedger() const {
    std::string text;
    for (const auto& [address, record] : ledger) text += record + " " + address + "\n";
    WriteFile(folder / LedgerName, text);
}

}  // namespace Cooker
