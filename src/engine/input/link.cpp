/*
 * Checks that an address is plain http or https before it goes to SDL, and logs the outcome either
 * way.
 */
#include "engine/input/link.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/window.h"
#include "engine/system/log.h"

namespace Engine {

bool OpenLink(std::string_view address) {
    // Refuses spaces, control characters and DEL. The parameter is unsigned so that bytes above
    // 127 do not compare as negative.
    const auto isPlain = [](unsigned char c) { return c > ' ' && c != '\x7F'; };
    if (!(address.starts_with("http://") || address.starts_with("https://")) ||
        !std::ranges::all_of(address, isPlain)) {
        Log::Error("Not a web address: {}", address);
        return false;
    }
    // Without an open window the test stops short of SDL, so the call still logs and gives true.
    const Window* window = Existing<Window>();
    if (window && window->IsOpen() && SDL_OpenURL(std::string{address}.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    Log::Info("Opening {}", address);
    return true;
}

}  // namespace Engine
