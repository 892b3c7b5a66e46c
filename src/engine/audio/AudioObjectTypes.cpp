/*
 * Registers the sound component and the mixer asset with their base classes, under the names
 * content uses.
 */
#include "engine/audio/AudioObjectTypes.h"

#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/SoundSource.h"

namespace bw::engine::AudioObjectTypes {

void Register(TypeRegistry& types) {
    types.Register<SoundSource>("Engine.Audio.SoundSource").Base<Component>();
    types.Register<AudioMixerAsset>("Engine.Audio.AudioMixer").Base<Asset>();
}

}  // namespace bw::engine::AudioObjectTypes
