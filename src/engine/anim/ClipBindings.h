#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/objects/Handle.h"

namespace bw::engine {

class Renderer;
class SceneObject;
class SpriteRenderer;
class UiImage;

// The targets an animator's clips write to, found once per clip from the animator's object, and the
// values those targets had before any clip first wrote them (for writing the defaults back). A track whose
// target or property does not exist is logged once, with the clip and the name, and left out.
class ClipBindings {
public:
    // Starts a frame of writes: a number that no clip has written yet this frame blends from its default.
    void BeginFrame() { ++frame; }
    // Writes the clip's values at a clip time, each blended by `weight` into what lower layers wrote this
    // frame, or into its default (numbers), or written when `weight` is at least one half (sprites, flags).
    void Apply(SceneObject& root, const AnimationClip& clip, float time, float weight);
    // Puts back what every animated property held before it was first animated.
    void WriteDefaults();
    // Forgets the targets found per clip (the clips may be gone); the defaults stay.
    void ForgetClips() { byClip.clear(); }

private:
    enum class Kind { Position, Rotation, Scale, Color, Enabled, Active, Material, Sprite };
    struct Target {
        Kind kind = Kind::Position;
        int axis = 0;
        std::string key;
        Handle<SceneObject> object;
        Handle<Renderer> renderer;
        Handle<SpriteRenderer> sprite;
        // A sprite track on a UI image (a character on a screen) instead of a sprite renderer.
        Handle<UiImage> image;
        bool operator==(const Target& o) const {
            return kind == o.kind && axis == o.axis && key == o.key && object.Get() == o.object.Get();
        }
    };
    struct Binding {
        Target target;
        size_t slot = 0;  // in defaults
        const AnimationClip::Track* track = nullptr;
        const AnimationClip::SpriteTrack* spriteTrack = nullptr;
    };
    struct Default {
        Target target;
        float value = 0;
        std::string sprite;
        uint64_t writtenFrame = 0;
    };

    const std::vector<Binding>& For(SceneObject& root, const AnimationClip& clip);
    bool Bind(SceneObject& root, const AnimationClip& clip, const std::string& path,
              const std::string& property, Target& target);
    // The target's place among the defaults, taking its default the first time.
    size_t Remember(const Target& target);
    static float Read(const Target& target);
    static void Write(const Target& target, float value);
    static void WriteSprite(const Target& target, const std::string& name);

    std::unordered_map<const AnimationClip*, std::vector<Binding>> byClip;
    std::vector<Default> defaults;
    uint64_t frame = 0;
};

}  // namespace bw::engine
