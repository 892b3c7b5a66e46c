/*
 * Connects a clip's tracks to the objects and components they animate, and writes sampled values
 * into them. Apply gets a clip's bindings from For, which on first use resolves each track through
 * Bind and has Remember store the target's present value. Clips that animate the same target share
 * one remembered slot, which serves both as the base for blending and as the value WriteDefaults
 * puts back. Numbers pass through Read and Write as floats, with rotations in degrees and switches
 * as 0 or 1; sprite names take their own path through WriteSprite.
 */
#include "engine/anim/ClipBindings.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/world/Renderer.h"
#include "engine/world/SpriteRenderer.h"

namespace bw::engine {
namespace {

// Returns a reference so that reading and writing share one mapping. The axis is the letter's
// position in "rgba", and anything past 2 means alpha.
float& Channel(Color& color, int axis) {
    switch (axis) {
        case 0:
            return color.r;
        case 1:
            return color.g;
        case 2:
            return color.b;
        default:
            return color.a;
    }
}

}  // namespace

// Fills the target with its object, kind and needed component. Returns false after logging when
// one of them is missing; the caller then skips this track while the clip's others still play.
bool ClipBindings::Bind(SceneObject& root, const AnimationClip& clip, const std::string& path,
                        const std::string& property, Target& target) {
    const std::string where = "clip '" + (clip.AssetPath().empty() ? clip.Name() : clip.AssetPath()) + "'";
    SceneObject* object = path.empty() ? &root : root.Find(path);
    if (!object) {
        Log::Error("Animated object '" + path + "' is not under " + root.ScenePath() + " (" + where + ")",
                   "Animator");
        return false;
    }
    target.object = Handle<SceneObject>(object);
    // "Position.x": a property with one of its axes or channels.
    auto withAxis = [&](std::string_view prefix, Kind kind, std::string_view letters) {
        // The property must be the prefix, a dot and one letter. "Position.x" has 10 characters
        // against a prefix of 8, with the dot at index 8, and "x" gives axis 0.
        if (property.size() != prefix.size() + 2 || !property.starts_with(prefix) ||
            property[prefix.size()] != '.')
            return false;
        const size_t axis = letters.find(property.back());
        if (axis == std::string_view::npos) return false;
        target.kind = kind;
        target.axis = static_cast<int>(axis);
        return true;
    };
    const bool withAxes = withAxis("Position", Kind::Position, "xyz") ||
                          withAxis("Rotation", Kind::Rotation, "xyz") ||
                          withAxis("Scale", Kind::Scale, "xyz") || withAxis("Color", Kind::Color, "rgba");
    if (property == "Sprite") {
        target.kind = Kind::Sprite;
    } else if (withAxes) {
        // Kind and axis are set.
    } else if (property == "Enabled") {
        target.kind = Kind::Enabled;
    } else if (property == "Active") {
        target.kind = Kind::Active;
    } else if (property.starts_with("Material.") && property.size() > 9) {
        // 9 is the length of "Material.", so the key is all that follows it; a bare "Material."
        // with no key is refused as an unknown property.
        target.kind = Kind::Material;
        target.key = property.substr(9);
    } else {
        Log::Error("Animated property '" + property + "' of '" + path + "' does not exist (" + where + ")",
                   "Animator");
        return false;
    }
    if (target.kind == Kind::Sprite) {
        target.sprite = Handle<SpriteRenderer>(object->GetComponent<SpriteRenderer>());
        // The UI image is looked up only when there is no sprite renderer, so an object with both
        // has its renderer animated.
        if (!target.sprite) target.image = Handle<UiImage>(object->GetComponent<UiImage>());
        if (!target.sprite && !target.image) {
            Log::Error("Animated object '" + path + "' has no sprite renderer or UI image (" + where + ")",
                       "Animator");
            return false;
        }
    } else if (target.kind == Kind::Color || target.kind == Kind::Enabled || target.kind == Kind::Material) {
        target.renderer = Handle<Renderer>(object->GetComponent<Renderer>());
        if (!target.renderer) {
            Log::Error(
                "Animated object '" + path + "' has no renderer for '" + property + "' (" + where + ")",
                "Animator");
            return false;
        }
    }
    return true;
}

// Returns the slot of an equal target if there is one, keeping its first value: by the time a
// second clip binds, the present value may already be an animated one. Slots are indices because
// the vector may move its entries as it grows.
size_t ClipBindings::Remember(const Target& target) {
    for (size_t i = 0; i < defaults.size(); ++i) {
        if (defaults[i].target == target) return i;
    }
    Default entry{target, 0, {}};
    if (target.kind == Kind::Sprite) {
        // Bind has made sure that one of the two components is there.
        entry.sprite = target.sprite ? target.sprite->SpriteName() : target.image->sprite;
    } else {
        entry.value = Read(target);
    }
    defaults.push_back(std::move(entry));
    return defaults.size() - 1;
}

// Bindings are cached by the clip's address, including the result of failed tracks, so a bad track
// is logged once per clip and not on each step. They point at the clip's own tracks, so the clip
// must stay alive and its track lists unchanged while it is cached.
const std::vector<ClipBindings::Binding>& ClipBindings::For(SceneObject& root, const AnimationClip& clip) {
    auto found = byClip.find(&clip);
    if (found != byClip.end()) return found->second;
    std::vector<Binding> bindings;
    for (const auto& track : clip.spriteTracks) {
        Binding binding;
        binding.spriteTrack = &track;
        if (!Bind(root, clip, track.path, "Sprite", binding.target)) continue;
        // Remembered here, before Apply writes anything from this clip.
        binding.slot = Remember(binding.target);
        bindings.push_back(std::move(binding));
    }
    for (const auto& track : clip.tracks) {
        Binding binding;
        binding.track = &track;
        if (!Bind(root, clip, track.path, track.property, binding.target)) continue;
        binding.slot = Remember(binding.target);
        bindings.push_back(std::move(binding));
    }
    return byClip.emplace(&clip, std::move(bindings)).first->second;
}

// Gives 0 when the object or renderer is gone, or when the material property is not set in the
// renderer's property block.
float ClipBindings::Read(const Target& target) {
    SceneObject* object = target.object.Get();
    if (!object) return 0;
    const Transform& transform = object->GetTransform();
    switch (target.kind) {
        case Kind::Position:
            return transform.LocalPosition()[target.axis];
        case Kind::Rotation:
            // Degrees, matching what Write takes, so a remembered rotation can be written back as
            // it is.
            return glm::degrees(glm::eulerAngles(transform.LocalRotation())[target.axis]);
        case Kind::Scale:
            return transform.LocalScale()[target.axis];
        case Kind::Color: {
            Renderer* renderer = target.renderer.Get();
            return renderer ? Channel(renderer->color, target.axis) : 0;
        }
        case Kind::Enabled:
            return target.renderer && target.renderer->Enabled() ? 1.0f : 0.0f;
        case Kind::Active:
            return object->ActiveSelf() ? 1.0f : 0.0f;
        case Kind::Material: {
            Renderer* renderer = target.renderer.Get();
            return renderer ? renderer->GetPropertyBlock().FindFloat(target.key).value_or(0) : 0;
        }
        case Kind::Sprite:
            return 0;
    }
    return 0;
}

void ClipBindings::Write(const Target& target, float value) {
    SceneObject* object = target.object.Get();
    if (!object) return;
    Transform& transform = object->GetTransform();
    switch (target.kind) {
        case Kind::Position: {
            glm::vec3 position = transform.LocalPosition();
            position[target.axis] = value;
            transform.SetLocalPosition(position);
            return;
        }
        case Kind::Rotation: {
            // The rotation is held as a quaternion, so setting one axis means going to Euler
            // angles in radians and back.
            glm::vec3 euler = glm::eulerAngles(transform.LocalRotation());
            euler[target.axis] = glm::radians(value);
            transform.SetLocalRotation(glm::quat(euler));
            return;
        }
        case Kind::Scale: {
            glm::vec3 scale = transform.LocalScale();
            scale[target.axis] = value;
            transform.SetLocalScale(scale);
            return;
        }
        case Kind::Color:
            if (Renderer* renderer = target.renderer.Get()) Channel(renderer->color, target.axis) = value;
            return;
        case Kind::Enabled:
            // On and off are stored as 1 and 0, and the middle splits them: 0.5 itself still means
            // off.
            if (Renderer* renderer = target.renderer.Get()) renderer->SetEnabled(value > 0.5f);
            return;
        case Kind::Active:
            object->SetActive(value > 0.5f);
            return;
        case Kind::Material:
            if (Renderer* renderer = target.renderer.Get()) {
                // Changes a copy of the whole block and sets it back, so the renderer's other
                // properties keep their values.
                PropertyBlock block = renderer->GetPropertyBlock();
                block.SetFloat(target.key, value);
                renderer->SetPropertyBlock(std::move(block));
            }
            return;
        case Kind::Sprite:
            return;
    }
}

void ClipBindings::WriteSprite(const Target& target, const std::string& name) {
    if (SpriteRenderer* sprite = target.sprite.Get()) {
        sprite->SetSprite(name);
    } else if (UiImage* image = target.image.Get()) {
        // Sets the image only when the name differs, as a track gives the same name for many steps
        // in a row.
        if (image->sprite != name) image->SetSprite(name);
    }
}

// Called for one clip at a time; the order matters, as a partial weight blends over what was
// written earlier in the same frame.
void ClipBindings::Apply(SceneObject& root, const AnimationClip& clip, float time, float weight) {
    // Written as a negation so that a NaN weight is turned away along with 0 and negative ones.
    if (!(weight > 0)) return;
    // Sprites and switches cannot be mixed, so they change only from half weight on.
    const bool discrete = weight >= 0.5f;
    for (const Binding& binding : For(root, clip)) {
        const Target& target = binding.target;
        if (binding.spriteTrack) {
            const std::string* frame = binding.spriteTrack->Sample(time);
            if (frame && discrete) WriteSprite(target, *frame);
            continue;
        }
        const float value = binding.track->Sample(time);
        // Taken after For has returned, since binding can grow the defaults and move them.
        Default& slot = defaults[binding.slot];
        if (target.kind == Kind::Enabled || target.kind == Kind::Active) {
            if (discrete) Write(target, value);
        } else if (weight >= 1) {
            Write(target, value);
        } else {
            // Blends over this frame's earlier result if there is one, else over the remembered
            // value, so that a partial weight does not creep towards the clip frame by frame. With
            // a default of 0, a clip value of 20 and weight 0.25, the result is 5; if a lower
            // layer has just written 10, it is 12.5.
            const float under = slot.writtenFrame == frame ? Read(target) : slot.value;
            Write(target, under + (value - under) * weight);
        }
        slot.writtenFrame = frame;
    }
}

// The slots are kept, so this can be repeated and bindings stay valid. Values set by other code
// since the first binding are overwritten too.
void ClipBindings::WriteDefaults() {
    for (const Default& entry : defaults) {
        if (entry.target.kind == Kind::Sprite) {
            WriteSprite(entry.target, entry.sprite);
        } else {
            Write(entry.target, entry.value);
        }
    }
}

}  // namespace bw::engine
