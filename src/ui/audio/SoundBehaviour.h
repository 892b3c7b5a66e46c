#pragma once

#include <string>
#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"

namespace bw {

class AudioController;

// Plays one random clip (paths under content/) of `enabledClips` when its object is switched on and of
// `disabledClips` when it is switched off, through the audio controller its scope gives it. Nothing plays
// without a controller or with an empty list.
class SoundBehaviour final : public engine::Component, public engine::IInjectable {
public:
    std::vector<std::string> enabledClips;
    std::vector<std::string> disabledClips;
    engine::Handle<AudioController> audio;

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override;

    // One uniformly random clip of `clips` (the shared random numbers).
    void Play(const std::vector<std::string>& clips);

protected:
    void OnEnable() override { Play(enabledClips); }
    void OnDisable() override { Play(disabledClips); }
};

}  // namespace bw
