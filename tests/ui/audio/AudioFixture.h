/*
 * Sets up a world whose audio runs without sound hardware. The audio system owns a silent device,
 * is attached to the manual loop and is provided to the world's components along with the
 * preferences. Tests take a controller wired to a small mixer, advance frames and read the group
 * volumes back from the system. Member order matters, as later members are built from earlier
 * ones.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/io/Preferences.h"
#include "engine/objects/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/LoopFixture.h"
#include "support/TempFolder.h"
#include "ui/GameTypes.h"
#include "ui/audio/AudioController.h"

namespace bw::test {

inline std::string SoundFile(const std::string& name) {
    return (std::filesystem::path(BW_CONTENT_DIR) / "sounds" / (name + ".wav")).string();
}

// A world with the silent audio device on the manual clock and the preferences in a temporary folder,
// and a mixer of two groups under the master ("Music", "Sounds") with the four snapshots of the switches.
struct AudioWorld : LoopFixture {
    TempFolder folder;
    engine::Preferences preferences{folder.Path() / "prefs.db"};
    // Borrowed: `audio` owns the device. It has to be declared before `audio`, whose initialiser
    // writes this pointer.
    engine::SilentAudioDevice* device = nullptr;
    std::unique_ptr<engine::AudioSystem> audio = MakeAudio(device);
    engine::World world{loop};
    // Declared last, so the subscriptions end first, while the world and the services still exist.
    std::vector<engine::Subscription> provided;

    AudioWorld() {
        GameTypes::Register(engine::TypeRegistry::Shared());
        audio->AttachTo(loop);
        provided.push_back(world.Services().Provide(preferences));
        provided.push_back(world.Services().Provide(*audio));
    }
    ~AudioWorld() {
        for (engine::Scene* scene : world.LoadedScenes()) {
            for (engine::SceneObject* root : scene->Roots()) world.Destroy(*root);
        }
        // This last frame runs before any member is torn down, so components that end here still
        // find audio and preferences alive.
        Frame();
    }

    static std::shared_ptr<engine::AudioMixerAsset> Mixer() {
        auto mixer = std::make_shared<engine::AudioMixerAsset>();
        mixer->groups = {{"Music", ""}, {"Sounds", ""}};
        auto snapshot = [](std::string name, float music, float sounds) {
            return engine::AudioMixerAsset::Snapshot{std::move(name), {{"Music", music}, {"Sounds", sounds}}};
        };
        mixer->snapshots = {snapshot("Mute", 0, 0), snapshot("OnlySound", 0, 1), snapshot("OnlyMusic", 1, 0),
                            snapshot("All", 1, 1)};
        return mixer;
    }

    // A controller on a new object of the active scene, awake at once and started by the next frame.
    AudioController& Controller(std::vector<SceneGlobalSound> scenes = {}) {
        engine::SceneObject& object = world.CreateObject("Audio");
        // Inactive while the fields are filled, so that the controller awakes with its mixer and
        // names in place.
        object.SetActive(false);
        auto& controller = object.AddComponent<AudioController>();
        controller.mixer = Mixer();
        controller.soundGroup = "Sounds";
        controller.muteSnapshot = "Mute";
        controller.onlySoundSnapshot = "OnlySound";
        controller.onlyMusicSnapshot = "OnlyMusic";
        controller.allAudioSnapshot = "All";
        controller.sceneGlobalSounds = std::move(scenes);
        object.SetActive(true);
        return controller;
    }

    // `group` must be a name the mixer has, since the lookup's result is dereferenced directly.
    float Volume(const std::string& group) const { return audio->Mixer().FindGroup(group)->Volume(); }

private:
    static std::unique_ptr<engine::AudioSystem> MakeAudio(engine::SilentAudioDevice*& device) {
        auto silent = std::make_unique<engine::SilentAudioDevice>();
        // Taken before the move, which leaves `silent` empty.
        device = silent.get();
        return std::make_unique<engine::AudioSystem>(std::move(silent));
    }
};

}  // namespace bw::test
