/*
 * Registers the sound components with engine::Component as their base; the strings are what
 * content refers to, so they must stay the same if a class is renamed.
 */
#include "ui/audio/AudioTypes.h"

#include "ui/audio/AudioController.h"
#include "ui/audio/FocusedApplicationAudioListener.h"
#include "ui/audio/SoundBehaviour.h"

namespace bw::AudioTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<AudioController>("Game.UI.Audio.AudioController").Base<engine::Component>();
    registry.Register<FocusedApplicationAudioListener>("Game.UI.Audio.FocusedApplicationAudioListener")
        .Base<engine::Component>();
    registry.Register<SoundBehaviour>("Game.UI.Audio.SoundBehaviour").Base<engine::Component>();
}

}  // namespace bw::AudioTypes
