/*
 * Walks the call stack, looks up each address with dladdr and joins the demangled names into one
 * text.
 */
#include "engine/system/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Engine {

std::string CaptureStackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string trace;
    // Frame 0 is this function itself. Frames for which dladdr finds no name are left out, so
    // neighbouring lines need not be direct caller and callee.
    for (int i = 1; i < count; ++i) {
        Dl_info symbol{};
        if (dladdr(frames[i], &symbol) == 0 || !symbol.dli_sname) continue;
        if (!trace.empty()) trace += '\n';
        trace += Demangle(symbol.dli_sname);
    }
    return trace;
}

std::string Demangle(const char* name) {
    // __cxa_demangle allocates with malloc, so free must release it; it returns null for a name
    // that is not mangled, which then stands as given.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : name;
}

}  // namespace Engine
