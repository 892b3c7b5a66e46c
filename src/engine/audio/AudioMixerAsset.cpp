/*
 * Copies the groups and snapshots described by content into a live mixer, matching by name. Groups
 * go in first, since snapshot volumes are resolved against the groups the mixer then holds.
 */
#include "engine/audio/AudioMixerAsset.h"

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

namespace bw::engine {

void AudioMixerAsset::ApplyTo(AudioMixer& mixer) const {
    for (const Group& group : groups) {
        if (group.name.empty() || mixer.FindGroup(group.name)) continue;
        // Parents are looked up among the groups added so far, so a parent must stand before its
        // children in the list; a skipped group leaves its children without a parent too.
        AudioMixerGroup* parent = group.parent.empty() ? &mixer.Master() : mixer.FindGroup(group.parent);
        if (!parent) {
            Log::Error("The mixer group " + group.name + " names the unknown parent " + group.parent,
                       AssetPath());
            continue;
        }
        mixer.AddGroup(group.name, parent);
    }
    for (const Snapshot& snapshot : snapshots) {
        if (snapshot.name.empty() || mixer.FindSnapshot(snapshot.name)) continue;
        AudioMixerSnapshot& added = mixer.AddSnapshot(snapshot.name);
        for (const Volume& volume : snapshot.volumes) {
            if (const AudioMixerGroup* group = mixer.FindGroup(volume.group)) {
                added.Set(*group, volume.volume);
            } else {
                Log::Error("The mixer snapshot " + snapshot.name + " names the unknown group " + volume.group,
                           AssetPath());
            }
        }
    }
}

}  // namespace bw::engine
