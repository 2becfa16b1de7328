#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The IPv4 addresses of this host's own name, in dotted decimal. Many systems map that name to
/// loopback or to nothing; the addresses of the network interfaces then follow.
std::vector<std::string> LocalAddresses();

}  // namespace Engine
