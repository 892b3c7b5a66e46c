#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "foundation/Event.h"
#include "foundation/ReactivePreferenceBool.h"

namespace bw {

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class AudioSource;
class AudioSystem;
}  // namespace engine

// One looping sound of a scene: its name, its mixer group and its clip (a path under content/).
struct GlobalSound {
    std::string name;
    std::string group;
    std::string clip;

    void Fields(engine::FieldVisitor& v) {
        v("name", name);
        v("group", group);
        v("clip", clip);
    }
};

// The loops of the scenes of one name.
struct SceneGlobalSound {
    std::string sceneName;
    std::vector<GlobalSound> globalSounds;

    void Fields(engine::FieldVisitor& v) {
        v("sceneName", sceneName);
        v("globalSounds", globalSounds);
    }
};

// The game's one sound service, for the whole run: the player's sound and music switches (preferences),
// the mixer blended to the snapshot that follows them, the loops of the active scene (the first entry's for a
// scene without one of its own), and one-shot clips on a pool of sources that grows by one whenever the
// position it tries is busy. Every source is a copy of the template under this component's object, named
// after the clip it last started. Without the world's audio system nothing is heard and Play returns none.
class AudioController final : public engine::Component {
public:
    static constexpr const char* SoundKey = "AudioController::Sound";
    static constexpr const char* MusicKey = "AudioController::Music";
    static constexpr double TransitionSeconds = 0.618034;

    bool isSoundEnabledInitial = true;
    bool isMusicEnabledInitial = true;
    engine::AssetRef<engine::AudioMixerAsset> mixer;
    std::string soundGroup;
    std::string muteSnapshot;
    std::string onlySoundSnapshot;
    std::string onlyMusicSnapshot;
    std::string allAudioSnapshot;
    engine::TemplateRef globalAudioSourceTemplate;
    std::vector<SceneGlobalSound> sceneGlobalSounds;

    void Fields(engine::FieldVisitor& v) override;

    // Written by the settings screen; a write of another value persists it and moves the mixer.
    ReactivePreferenceBool& IsSoundEnabled() { return *isSoundEnabled; }
    ReactivePreferenceBool& IsMusicEnabled() { return *isMusicEnabled; }

    // Plays the clip once through `group` (none: the sound group); none when the clip is missing.
    engine::AudioSource* Play(const std::shared_ptr<engine::AudioClip>& clip,
                              engine::AudioMixerGroup* group = nullptr);
    engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip) { return Play(clip); }
    // A clip by its path under content/, loaded once; none when it cannot be loaded or nothing plays sound.
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) const;
    engine::AudioMixerGroup* FindGroup(const std::string& name) const;

    // The pool in creation order (the loops among them), the loops, and the position tried first.
    std::vector<engine::AudioSource*> SoundSources() const;
    std::vector<engine::AudioSource*> LoopSources() const;
    size_t VacantSoundSourceIndex() const { return vacantSoundSourceIndex; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum SnapshotIndex { Mute, OnlySound, OnlyMusic, All };

    void UpdateMixer(bool instant);
    void UpdateSceneSounds(const std::string& sceneName);
    engine::SoundSource* PlayPooled(const std::shared_ptr<engine::AudioClip>& clip,
                                    engine::AudioMixerGroup* group);
    engine::SoundSource* CreateSource(engine::AudioMixerGroup* group);

    engine::AudioSystem* audio = nullptr;
    std::unique_ptr<ReactivePreferenceBool> isSoundEnabled;
    std::unique_ptr<ReactivePreferenceBool> isMusicEnabled;
    std::array<const engine::AudioMixerSnapshot*, 4> snapshots{};
    std::array<float, 4> snapshotWeights{};
    engine::AudioMixerGroup* defaultGroup = nullptr;
    std::vector<engine::Handle<engine::SoundSource>> soundSources;
    std::vector<engine::Handle<engine::SoundSource>> sources;
    size_t vacantSoundSourceIndex = 0;
    std::string previousSceneName;
    std::vector<engine::Subscription> switches;
    engine::Subscription activeScene;
};

}  // namespace bw
