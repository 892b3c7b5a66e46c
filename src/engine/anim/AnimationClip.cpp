/*
 * Holds a clip's keys and events and evaluates the tracks at a given time. Elapsed seconds go
 * through ClipTime first, and its result is what the Sample methods expect. They walk the keys
 * from the front and stop early, so they depend on SortKeys having run.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace bw::engine {
namespace {

template <class K>
void ByTime(std::vector<K>& keys) {
    // The stable sort keeps the given order of keys with equal times, and that order decides which
    // of them wins.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

void AnimationClip::SpriteKey::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Sprite", sprite);
}

void AnimationClip::SpriteTrack::Fields(FieldVisitor& v) {
    v("Path", path);
    v("Frames", frames);
}

// Of several frames at one time the last wins. The pointer leads into the track, so it holds only
// while the frames are unchanged; it is null without frames.
const std::string* AnimationClip::SpriteTrack::Sample(float time) const {
    if (frames.empty()) return nullptr;
    const SpriteKey* shown = &frames.front();
    for (const SpriteKey& frame : frames) {
        if (frame.time > time) break;
        shown = &frame;
    }
    return &shown->sprite;
}

void AnimationClip::Key::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Value", value);
}

void AnimationClip::Track::Fields(FieldVisitor& v) {
    v("Path", path);
    v("Property", property);
    v("Keys", keys);
}

// With keys 10 at 1 s and 20 at 3 s, time 1.5 gives 10 + 10 * 0.5 / 2 = 12.5. Two keys at one time
// make a jump: the earlier value at that very time, the later one from just after it.
float AnimationClip::Track::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (time > b.time) continue;
        const Key& a = keys[i - 1];
        const float span = b.time - a.time;
        return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
    }
    return keys.back().value;
}

void AnimationClip::Event::Fields(FieldVisitor& v) {
    v("Time", time);
    v("Function", function);
    v("Text", text);
}

std::string AnimationClip::Name() const {
    if (!name.empty()) return name;
    const std::string& path = AssetPath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

float AnimationClip::ClipTime(double elapsed) const {
    if (!(length > 0)) return 0;
    if (!loop) return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(length)));
    const double wrapped = std::fmod(elapsed, static_cast<double>(length));
    // std::fmod keeps the sign of elapsed, so negative times need the shift: at length 2, -0.5
    // becomes 1.5.
    return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
}

void AnimationClip::SortKeys() {
    for (SpriteTrack& track : spriteTracks) ByTime(track.frames);
    for (Track& track : tracks) ByTime(track.keys);
    ByTime(events);
}

void AnimationClip::Fields(FieldVisitor& v) {
    v("Name", name);
    v("Length", length);
    v("Loop", loop);
    v("SpriteTracks", spriteTracks);
    v("Tracks", tracks);
    v("Events", events);
}

void AnimationClip::OnEnable() {
    if (!std::isfinite(length) || length < 0) {
        Log::Error("Clip '" + AssetPath() + "' has no valid length; it is taken as 0", "AnimationClip");
        length = 0;
    }
    SortKeys();
}

}  // namespace bw::engine
