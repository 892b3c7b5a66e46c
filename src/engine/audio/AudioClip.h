#pragma once

#include <string>

struct Mix_Chunk;

namespace bw::engine {

// A loaded sound: its name (the file name without extension), its length, and the mixer's samples when a
// sound device is open.
class AudioClip {
public:
    AudioClip(std::string name, double seconds, Mix_Chunk* chunk = nullptr);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    double Length() const { return seconds; }
    Mix_Chunk* Chunk() const { return chunk; }

private:
    std::string name;
    double seconds;
    Mix_Chunk* chunk;
};

}  // namespace bw::engine
