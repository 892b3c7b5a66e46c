/*
 * Pairs a successful SDL start with one quit; a failed start is logged and leaves nothing to quit.
 */
#include "engine/sdl/SdlSubsystem.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"

namespace bw::engine {

SdlSubsystem::SdlSubsystem(uint32_t flags) : flags(flags), ok(SDL_InitSubSystem(flags) == 0) {
    if (!ok) Log::Error(std::string("SDL could not start: ") + SDL_GetError(), "SDL");
}

SdlSubsystem::~SdlSubsystem() {
    if (ok) SDL_QuitSubSystem(flags);
}

}  // namespace bw::engine
