/*
 * Works out how long a WAV file plays by dividing its data size by its bytes per second; the
 * samples are loaded for their size and freed at once.
 */
#include "engine/audio/WavLength.h"

#include <SDL.h>

namespace bw::engine {

std::optional<double> WavLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    const double bytesPerSecond =
        static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (bytesPerSecond <= 0) return std::nullopt;
    return length / bytesPerSecond;
}

}  // namespace bw::engine
