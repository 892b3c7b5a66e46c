#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

class AudioMixer;

// The groups and snapshots of the game's mixer as content describes them: each group under its parent
// (the master when blank), each snapshot with the volumes of the groups it names.
class AudioMixerAsset final : public Asset {
public:
    struct Group {
        std::string name;
        std::string parent;

        void Fields(FieldVisitor& v) {
            v("name", name);
            v("parent", parent);
        }
    };
    struct Volume {
        std::string group;
        float volume = 1;

        void Fields(FieldVisitor& v) {
            v("group", group);
            v("volume", volume);
        }
    };
    struct Snapshot {
        std::string name;
        std::vector<Volume> volumes;

        void Fields(FieldVisitor& v) {
            v("name", name);
            v("volumes", volumes);
        }
    };

    std::vector<Group> groups;
    std::vector<Snapshot> snapshots;

    void Fields(FieldVisitor& v) override {
        v("groups", groups);
        v("snapshots", snapshots);
    }

    // Adds the groups and snapshots that the mixer does not hold yet by name, so applying twice adds
    // nothing. A group whose parent is not known by then, or a volume of an unknown group, is logged and
    // skipped.
    void ApplyTo(AudioMixer& mixer) const;
};

}  // namespace bw::engine
