/*
 * Collects this host's IPv4 addresses as text, in two steps that feed one list through Add, which
 * drops other address families and duplicates. The host's own name is resolved first; the network
 * interfaces are asked only if that gave nothing beyond loopback. A system call that fails adds
 * nothing, so the list can come back empty.
 */
#include "engine/net/local_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>

namespace Engine {
namespace {

using Addresses = std::vector<std::string>;

void Add(Addresses& addresses, const sockaddr* address) {
    // An interface can be listed without an address, and its pointer is then null.
    if (!address || address->sa_family != AF_INET) return;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(),
              text.size());
    if (std::ranges::find(addresses, text.data()) == addresses.end()) {
        addresses.emplace_back(text.data());
    }
}

void AddThoseOfHostName(Addresses& addresses) {
    // The extra byte stays zero, so a name that fills HOST_NAME_MAX is still terminated.
    std::array<char, HOST_NAME_MAX + 1> name{};
    addrinfo* answer = nullptr;
    if (gethostname(name.data(), HOST_NAME_MAX) != 0) return;
    if (getaddrinfo(name.data(), nullptr, nullptr, &answer) != 0) return;
    for (const addrinfo* each = answer; each; each = each->ai_next) Add(addresses, each->ai_addr);
    freeaddrinfo(answer);
}

void AddThoseOfInterfaces(Addresses& addresses) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return;
    for (const ifaddrs* each = list; each; each = each->ifa_next) Add(addresses, each->ifa_addr);
    freeifaddrs(list);
}

}  // namespace

std::vector<std::string> LocalAddresses() {
    Addresses addresses;
    AddThoseOfHostName(addresses);
    const auto isLoopback = [](const std::string& address) { return address.starts_with("127."); };
    // This also holds for an empty list, so a name that resolves to nothing leads here too.
    // Loopback addresses already found stay in front.
    if (std::ranges::all_of(addresses, isLoopback)) AddThoseOfInterfaces(addresses);
    return addresses;
}

}  // namespace Engine
