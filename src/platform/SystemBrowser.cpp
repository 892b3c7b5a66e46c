/*
 * Passes the address to SDL_OpenURL, where 0 means success, and logs SDL's error text otherwise.
 */
#include "platform/SystemBrowser.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace bw::platform {

bool SystemBrowser::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Error("Cannot open " + url + ": " + SDL_GetError(), "SystemBrowser");
    return false;
}

}  // namespace bw::platform
