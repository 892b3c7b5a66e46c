#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Component.h"

namespace bw::engine {

// The sound of a scene object: one clip of the content folder ("clip", its path there; "volume"; "loop"),
// played through the world's audio system. Without an audio system or a clip that loads it stays silent.
class SoundSource final : public Component {
public:
    // Read when the component awakes.
    std::string clip;
    float volume = 1;
    bool loop = false;

    void Fields(FieldVisitor& v) override;

    // From the clip's start, stopping what played.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // The source itself, for code that routes, names or loops it; none without an audio system.
    AudioSource* Source() const { return source.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<AudioSource> source;
};

}  // namespace bw::engine
