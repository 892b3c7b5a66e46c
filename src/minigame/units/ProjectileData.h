#pragma once

#include <string>
#include <utility>

#include "engine/objects/Handle.h"
#include "engine/objects/SceneObject.h"

namespace bw::minigame {

// What a shot is made with: the tag of what it may hit, the damage it does, and whom it flies at.
class ProjectileData {
public:
    ProjectileData() = default;
    ProjectileData(std::string tag, float damage, engine::SceneObject* target)
        : tag(std::move(tag)), damage(damage), target(target) {}

    const std::string& Tag() const { return tag; }
    float Damage() const { return damage; }
    engine::SceneObject* Target() const { return target.Get(); }

private:
    std::string tag;
    float damage = 0;
    engine::Handle<engine::SceneObject> target;
};

}  // namespace bw::minigame
