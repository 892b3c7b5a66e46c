#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Lifetime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiNode.h"

namespace bw {

namespace engine {
class TweenManager;
}

// The UI node of the object at `path` below the component's object (empty: the object's own), or nullptr.
engine::UiNode* WidgetNode(const engine::Component& component, const std::string& path);

// The UI part of class T on the node at `path`, or nullptr.
template <class T>
T* WidgetPart(const engine::Component& component, const std::string& path) {
    engine::UiNode* node = WidgetNode(component, path);
    return node ? node->GetComponent<T>() : nullptr;
}

// The world's tween player, or nullptr.
engine::TweenManager* WidgetTweens(const engine::Component& component);

// A UI part found once and kept with its node's life, so that it reads gone once the node is destroyed.
template <class T>
class PartRef {
public:
    PartRef() = default;
    PartRef(T* part) : part(part), life(part ? part->Node().Life() : engine::LifetimeRef()) {}  // NOLINT

    T* Get() const { return part && life.IsAlive() ? part : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* part = nullptr;
    engine::LifetimeRef life;
};

// The tweens a widget plays on one of its parts, stopped together before the next ones start.
class TweenSet {
public:
    TweenSet() = default;
    TweenSet(const TweenSet&) = delete;
    TweenSet& operator=(const TweenSet&) = delete;
    ~TweenSet() { Kill(); }

    void Add(std::shared_ptr<engine::Tween> tween) {
        if (tween) tweens.push_back(std::move(tween));
    }
    // Ends them; with complete, each first jumps to its end.
    void Kill(bool complete = false) {
        auto ending = std::move(tweens);
        tweens.clear();
        for (auto& tween : ending) {
            if (tween->IsActive()) tween->Kill(complete);
        }
    }
    bool AnyActive() const {
        for (const auto& tween : tweens) {
            if (tween->IsActive()) return true;
        }
        return false;
    }

private:
    std::vector<std::shared_ptr<engine::Tween>> tweens;
};

}  // namespace bw
