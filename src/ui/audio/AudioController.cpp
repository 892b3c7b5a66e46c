/*
 * Turns two stored switches into a mixer snapshot, keeps the loops of the active scene running and
 * plays one-shot clips on a growing pool of sources. Awake finds the services and looks up
 * snapshots and groups, and Start relies on that when it subscribes, sets the mixer and starts the
 * first loops. One-shots and new loops both go through PlayPooled, which calls CreateSource when
 * no source is idle. A loop's source is therefore held in two lists: `soundSources`, the whole
 * pool, and `sources`, the loops alone.
 */
#include "ui/audio/AudioController.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw {

void AudioController::Fields(engine::FieldVisitor& v) {
    v("isSoundEnabledInitial", isSoundEnabledInitial);
    v("isMusicEnabledInitial", isMusicEnabledInitial);
    v("mixer", mixer);
    v("soundGroup", soundGroup);
    v("muteSnapshot", muteSnapshot);
    v("onlySoundSnapshot", onlySoundSnapshot);
    v("onlyMusicSnapshot", onlyMusicSnapshot);
    v("allAudioSnapshot", allAudioSnapshot);
    v("globalAudioSourceTemplate", globalAudioSourceTemplate);
    v("sceneGlobalSounds", sceneGlobalSounds);
}

// Without preferences the switches stay null and `audio` is not looked up, so Start does nothing
// and Play returns null. Without an audio system the switches still work and are kept, but nothing
// sounds.
void AudioController::Awake() {
    auto& services = GetWorld().Services();
    auto* preferences = services.Find<engine::Preferences>();
    if (!preferences) {
        engine::Log::Error("The audio controller needs the preferences to keep its switches",
                           Object().Name());
        return;
    }
    isSoundEnabled = std::make_unique<ReactivePreferenceBool>(*preferences, SoundKey, isSoundEnabledInitial);
    isMusicEnabled = std::make_unique<ReactivePreferenceBool>(*preferences, MusicKey, isMusicEnabledInitial);
    audio = services.Find<engine::AudioSystem>();
    if (!audio) return;
    engine::AudioMixer& target = audio->Mixer();
    // The asset is applied before the lookups below, which search the mixer by name and would
    // otherwise run on one without the asset's content.
    if (mixer) mixer->ApplyTo(target);
    // The order must match SnapshotIndex (Mute, OnlySound, OnlyMusic, All), because UpdateMixer
    // uses those values as positions in the weights that go with this array.
    snapshots = {target.FindSnapshot(muteSnapshot), target.FindSnapshot(onlySoundSnapshot),
                 target.FindSnapshot(onlyMusicSnapshot), target.FindSnapshot(allAudioSnapshot)};
    // The route of each sound played without a group of its own, or with a group name that is
    // empty.
    defaultGroup = target.FindGroup(soundGroup);
}

void AudioController::Start() {
    // Null when Awake found no preferences; UpdateMixer below would dereference it.
    if (!isSoundEnabled) return;
    switches.push_back(isSoundEnabled->OnChanged().Subscribe(
        Listener<const bool&>(ListenerKey::Of<&AudioController::UpdateMixer>(this), Life(),
                              [this](const bool&) { UpdateMixer(false); })));
    switches.push_back(isMusicEnabled->OnChanged().Subscribe(
        Listener<const bool&>(ListenerKey::Of<&AudioController::UpdateMixer>(this), Life(),
                              [this](const bool&) { UpdateMixer(false); })));
    // At the start the mixer jumps to the stored state with no blend, so a player who switched the
    // music off does not hear it fade out.
    UpdateMixer(true);
    activeScene = GetWorld().OnActiveSceneChanged.Connect(
        [this](engine::Scene& scene) { UpdateSceneSounds(scene.Name()); });
    // The empty name normally matches no entry, so the first entry's loops start now and play
    // until a scene change selects another entry.
    UpdateSceneSounds("");
}

void AudioController::OnDestroy() {
    // The scene and switch subscriptions go first, so that no callback works on lists that are
    // being emptied. Only the handles are dropped here; the source objects are children of this
    // component's object.
    activeScene.Reset();
    switches.clear();
    soundSources.clear();
    sources.clear();
}

void AudioController::UpdateMixer(bool instant) {
    const bool sound = isSoundEnabled->Value();
    const bool music = isMusicEnabled->Value();
    // Exactly one snapshot gets the full weight. With sound on and music off the choice is
    // OnlySound, position 1, and the weights become {0, 1, 0, 0}.
    const SnapshotIndex on = sound ? (music ? All : OnlySound) : (music ? OnlyMusic : Mute);
    for (size_t i = 0; i < snapshotWeights.size(); ++i) snapshotWeights[i] = i == size_t(on) ? 1.0f : 0.0f;
    if (!audio) return;
    audio->Mixer().TransitionToSnapshots({snapshots.begin(), snapshots.end()},
                                         {snapshotWeights.begin(), snapshotWeights.end()},
                                         instant ? 0.0 : TransitionSeconds);
}

// Picks the entry of the scene, or the first entry when none matches, and swaps the loops only if
// the entry differs from the last one. Two scenes without entries of their own both fall back to
// the first, so its loops play on without a break between them.
void AudioController::UpdateSceneSounds(const std::string& sceneName) {
    if (sceneGlobalSounds.empty()) return;
    const SceneGlobalSound* entry = &sceneGlobalSounds.front();
    for (const SceneGlobalSound& candidate : sceneGlobalSounds) {
        if (candidate.sceneName == sceneName) {
            entry = &candidate;
            break;
        }
    }
    // With a non-empty name the entry's loops already play; an empty one restarts them every time.
    if (!previousSceneName.empty() && previousSceneName == entry->sceneName) return;
    previousSceneName = entry->sceneName;
    // Old loops are muted, not stopped, and stay in `sources`, where the search by name below can
    // find them again for this entry or a later one.
    for (const auto& loop : sources) {
        if (engine::SoundSource* source = loop.Get(); source && source->Source())
            source->Source()->SetMute(true);
    }
    for (const GlobalSound& sound : entry->globalSounds) {
        std::shared_ptr<engine::AudioClip> clip = LoadClip(sound.clip);
        if (!clip) continue;
        engine::SoundSource* reused = nullptr;
        for (const auto& loop : sources) {
            engine::SoundSource* source = loop.Get();
            // The object carries the name of the clip it last started, not the entry's `name`. A
            // loop is thus reused only where the entry's `name` equals that clip name; otherwise
            // the pool supplies a source.
            if (source && source->Object().Name() == sound.name) {
                reused = source;
                break;
            }
        }
        if (reused && reused->Source()) {
            engine::AudioSource& source = *reused->Source();
            source.SetClip(clip);
            reused->Object().SetName(clip->Name());
            source.SetName(clip->Name());
            source.SetMute(false);
            source.Play();
            continue;
        }
        // The loop was found but has no source to play on, so this sound is left out and no second
        // one is made.
        if (reused) continue;
        // An unknown or empty group name gives null here, and PlayPooled then routes the loop
        // through the default group.
        engine::SoundSource* played = PlayPooled(clip, FindGroup(sound.group));
        if (!played) continue;
        // The device takes the loop flag when a sound starts, so the new loop starts again at once.
        played->Source()->SetLoop(true);
        played->Source()->Play();
        // PlayPooled has the source in the pool already; this second handle marks it as a loop for
        // later scene changes.
        sources.emplace_back(played);
    }
}

engine::AudioSource* AudioController::Play(const std::shared_ptr<engine::AudioClip>& clip,
                                           engine::AudioMixerGroup* group) {
    engine::SoundSource* played = PlayPooled(clip, group);
    return played ? played->Source() : nullptr;
}

// Tries the vacant position, then the rest of the pool in a circle, and creates a source only if
// all are busy. With three sources and the position at 2 it tries 2, 0 and 1; if a fourth is made,
// the position becomes (2 + 1) % 4 = 3. Reusing an idle source leaves the position alone.
engine::SoundSource* AudioController::PlayPooled(const std::shared_ptr<engine::AudioClip>& clip,
                                                 engine::AudioMixerGroup* group) {
    if (!clip || !audio) return nullptr;
    engine::AudioMixerGroup* route = group ? group : defaultGroup;
    engine::SoundSource* chosen = nullptr;
    // Fails for an empty pool, so the first sound goes straight to CreateSource.
    if (vacantSoundSourceIndex < soundSources.size()) {
        engine::SoundSource* vacant = soundSources[vacantSoundSourceIndex].Get();
        if (vacant && vacant->Source() && !vacant->Source()->IsPlaying()) {
            chosen = vacant;
            chosen->Source()->SetGroup(route);
        }
    }
    // A busy vacant position: an idle source elsewhere in the pool before a new one. The position alone
    // would stay on the newest, busiest source, and a steady stream of one-shots would make a source for
    // each, never to be freed.
    for (size_t step = 1; !chosen && step < soundSources.size(); ++step) {
        engine::SoundSource* other =
            soundSources[(vacantSoundSourceIndex + step) % soundSources.size()].Get();
        // A handle whose object is gone gives null and is passed over; it keeps its place in the
        // pool.
        if (other && other->Source() && !other->Source()->IsPlaying()) {
            chosen = other;
            chosen->Source()->SetGroup(route);
        }
    }
    const bool created = !chosen;
    if (created) chosen = CreateSource(route);
    if (!chosen) return nullptr;
    // Never null here: both searches checked it, and CreateSource returns only components that
    // have a source.
    engine::AudioSource& source = *chosen->Source();
    source.SetClip(clip);
    chosen->Object().SetName(clip->Name());
    source.SetName(clip->Name());
    source.Play();
    // The pool has just grown, so the divisor is at least 1. The first source leaves the position
    // at 0, since (0 + 1) % 1 is 0; the second moves it to 1.
    if (created) vacantSoundSourceIndex = (vacantSoundSourceIndex + 1) % soundSources.size();
    return chosen;
}

// Makes one silent source under this object and adds it to the pool. Returns null when the
// template yields no object or no source; the caller has to set the clip and start it.
engine::SoundSource* AudioController::CreateSource(engine::AudioMixerGroup* group) {
    engine::SceneObject* copy = nullptr;
    if (globalAudioSourceTemplate) {
        copy = globalAudioSourceTemplate->Instantiate(GetWorld(), &Object());
    } else {
        copy = &GetWorld().CreateObject("AudioSource", &Object());
    }
    if (!copy) return nullptr;
    auto* component = copy->GetComponent<engine::SoundSource>();
    if (!component) component = &copy->AddComponent<engine::SoundSource>();
    engine::AudioSource* source = component->Source();
    if (!source) {
        engine::Log::Error("The audio source template makes no source", Object().Name());
        // The copy is of no use without a source, and it is not in the pool yet, so nothing else
        // here would remove it.
        GetWorld().Destroy(*copy);
        return nullptr;
    }
    source->SetGroup(group);
    // The template may bring its own playing, mute and loop state; a pooled source has to start
    // stopped, audible and unlooped.
    source->Stop();
    source->SetMute(false);
    source->SetLoop(false);
    soundSources.emplace_back(component);
    return component;
}

// The path is joined to the asset root, or used as it stands when the world has no asset database.
std::shared_ptr<engine::AudioClip> AudioController::LoadClip(const std::string& path) const {
    if (!audio || path.empty()) return nullptr;
    auto* assets = GetWorld().Services().Find<engine::AssetDatabase>();
    return audio->LoadClip(assets ? assets->Root() / path : std::filesystem::path(path));
}

engine::AudioMixerGroup* AudioController::FindGroup(const std::string& name) const {
    return audio && !name.empty() ? audio->Mixer().FindGroup(name) : nullptr;
}

// Dead handles are skipped, so the positions in the result match VacantSoundSourceIndex only while
// every pooled object is alive.
std::vector<engine::AudioSource*> AudioController::SoundSources() const {
    std::vector<engine::AudioSource*> result;
    for (const auto& pooled : soundSources) {
        if (engine::SoundSource* source = pooled.Get()) result.push_back(source->Source());
    }
    return result;
}

// Includes loops muted by a scene change, not just those now heard.
std::vector<engine::AudioSource*> AudioController::LoopSources() const {
    std::vector<engine::AudioSource*> result;
    for (const auto& loop : sources) {
        if (engine::SoundSource* source = loop.Get()) result.push_back(source->Source());
    }
    return result;
}

}  // namespace bw
