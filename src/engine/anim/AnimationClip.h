#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// What an animator plays: over `length` seconds, sprite frames, numeric tracks of transforms and
// renderer values, and events that call a method by name. Each track names its target by a path from
// the animator's object ("" for the object itself, "Body/Head" below it) and, for numbers, a property:
// "Position.x|y|z", "Rotation.x|y|z" (Euler degrees), "Scale.x|y|z" (local), "Color.r|g|b|a" and
// "Enabled" of the target's renderer, "Material.<key>" (a value of its property block), "Active" (the
// target object's own flag; above 0.5 is on). Keys are kept in time order.
class AnimationClip final : public Asset {
public:
    struct SpriteKey {
        float time = 0;
        std::string sprite;
        void Fields(FieldVisitor& v);
    };
    struct SpriteTrack {
        std::string path;
        std::vector<SpriteKey> frames;
        // The frame shown at a clip time: the last that has begun (the first before it).
        const std::string* Sample(float time) const;
        void Fields(FieldVisitor& v);
    };
    struct Key {
        float time = 0;
        float value = 0;
        void Fields(FieldVisitor& v);
    };
    struct Track {
        std::string path;
        std::string property;
        std::vector<Key> keys;
        // Linear between keys, held beyond the ends.
        float Sample(float time) const;
        void Fields(FieldVisitor& v);
    };
    struct Event {
        float time = 0;
        std::string function;
        // Passed to a receiving method that takes one text.
        std::string text;
        void Fields(FieldVisitor& v);
    };

    float length = 1;
    bool loop = false;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<Track> tracks;
    std::vector<Event> events;

    // The clip's name: its "Name", or else the last part of its asset path.
    std::string Name() const;
    void SetName(std::string value) { name = std::move(value); }
    // The clip time at a time since the clip began: wrapped when looping, held at the end otherwise.
    float ClipTime(double elapsed) const;
    // Keys and events in time order; called after loading, and by code that builds a clip.
    void SortKeys();

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    std::string name;
};

}  // namespace bw::engine
