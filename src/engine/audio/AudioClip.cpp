/*
 * Ties the lifetime of the mixer's samples to the clip, which frees them when destroyed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace bw::engine {

AudioClip::AudioClip(std::string name, double seconds, Mix_Chunk* chunk)
    : name(std::move(name)), seconds(seconds), chunk(chunk) {}

AudioClip::~AudioClip() {
    if (chunk) Mix_FreeChunk(chunk);
}

}  // namespace bw::engine
